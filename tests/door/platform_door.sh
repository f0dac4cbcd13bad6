#!/usr/bin/env bash
# The platform is the system's only door to the machine. Fails when a system folder includes a
# header that is not the C++ standard library's (POSIX, Linux, SDL, libpng...), includes a
# platform header outside the door, or is compiled with the source root or a host library's
# headers on its include path.
# Usage: platform_door.sh SOURCE_DIR BUILD_DIR
set -u
src=$1
build=$2
folders=(config core fileops panels screen tools ui viewer)
door_dir=$build/system_include/platform

standard=" algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv
 chrono cinttypes climits clocale cmath codecvt compare complex concepts condition_variable
 coroutine csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar
 cwctype deque exception execution filesystem format forward_list fstream functional future
 initializer_list iomanip ios iosfwd iostream istream iterator latch limits list locale map
 memory memory_resource mutex new numbers numeric optional ostream queue random ranges ratio
 regex scoped_allocator semaphore set shared_mutex source_location span sstream stack
 stdexcept stop_token streambuf string string_view syncstream system_error thread tuple
 type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant vector
 version "
standard=" $(echo $standard) "
# The compiler's own vector instructions are not the machine's services.
compiler=" emmintrin.h "

faults=0
fault() {
  echo "platform door: $1"
  faults=$((faults + 1))
}

for folder in "${folders[@]}"; do
  [ -d "$src/$folder" ] || continue
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    text=${rest#*:}
    where=${file#"$src"/}:$line
    if [[ $text =~ \#[[:space:]]*include[[:space:]]*\<([^>]*)\> ]]; then
      header=${BASH_REMATCH[1]}
      [[ $standard == *" $header "* || $compiler == *" $header "* ]] ||
        fault "$where includes <$header>"
    elif [[ $text =~ \#[[:space:]]*include[[:space:]]*\"platform/([^\"]*)\" ]]; then
      header=${BASH_REMATCH[1]}
      [ -e "$door_dir/$header" ] || fault "$where includes platform/$header, which is not in the door"
    fi
  done < <(grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include' \
             "$src/$folder")
done

# The compile lines of the system's sources: the system include root, never the source root
# (where every platform header lies) nor a host library's include directory.
commands=$build/compile_commands.json
if [ ! -f "$commands" ]; then
  fault "$commands is missing"
else
  seen=0
  while IFS= read -r command; do
    seen=$((seen + 1))
    file=${command##* -c }
    file=${file%\",}
    for flag in "-I$src " "-isystem $src " "SDL2" "libpng" "/hosts"; do
      [[ "$command " == *"$flag"* ]] && fault "${file#"$src"/} is compiled with '${flag% }'"
    done
  done < <(grep -E '"command": ' "$commands" |
           grep -E -- "-c $src/($(IFS='|'; echo "${folders[*]}"))/")
  [ "$seen" -gt 0 ] || fault "no compile line of a system source in $commands"
fi

if [ "$faults" -gt 0 ]; then
  echo "platform door: $faults fault(s)"
  exit 1
fi
echo "platform door: closed"
