// DOS services over the host file system: drives, 8.3 names, listings, files,
// attributes, free space, volume labels and program start.
// Paths are DOS paths ("C:\DIR\FILE.TXT", "..\X", "NAME") or host paths ("/usr/bin/x").
// Every call reports failure through its result; none prompts or throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Attribute bits of a DOS directory entry; 0x40 marks a symbolic link on this platform.
enum : uint8_t {
    ATTR_READONLY = 0x01,
    ATTR_HIDDEN = 0x02,
    ATTR_SYSTEM = 0x04,
    ATTR_VOLUME = 0x08,
    ATTR_DIRECTORY = 0x10,
    ATTR_ARCHIVE = 0x20,
    ATTR_LINK = 0x40,
};
// What a copy carries over from its source.
constexpr uint8_t ATTR_COPIED = ATTR_READONLY | ATTR_HIDDEN | ATTR_SYSTEM | ATTR_ARCHIVE;

// --- drives and current directories -------------------------------------------------
// Drive letters are upper case 'A'..'Z'.
int dos_select_drive(char letter);     // makes a drive current; 0 when accepted, -1 otherwise
char dos_current_drive();              // letter of the current drive
int dos_change_dir(const char* path);  // 0 or -1
// Full current directory of a drive ("C:\DIR"), drive letter first; 0 or -1.
int dos_get_current_dir(char letter, std::string& out);
// Host path <-> DOS path of the drive mapping; false when no drive holds the path.
bool dos_path_from_host(const std::string& host_path, std::string& out);
bool host_path_from_dos(const std::string& dos_path, std::string& out);

// --- files ---------------------------------------------------------------------------
enum OpenMode { OPEN_READ = 0, OPEN_WRITE = 1, OPEN_READ_WRITE = 2 };
int dos_open(const char* path, OpenMode mode);  // handle >= 0, or -1
int dos_create(const char* path);               // create or truncate for writing; handle or -1
int64_t dos_read(int handle, void* buffer, size_t count);         // bytes read, -1 on error
int64_t dos_write(int handle, const void* buffer, size_t count);  // bytes written, -1 on error
enum SeekFrom { SEEK_FROM_START = 0, SEEK_FROM_CURRENT = 1, SEEK_FROM_END = 2 };
int64_t dos_seek(int handle, int64_t offset, SeekFrom from);  // new position, -1 on error
int dos_close(int handle);                                    // 0 or -1
// Moves up to `count` bytes from the position of `from` to that of `to`: in the host's kernel
// where it can, else through `buffer` (room for `count` bytes). Fewer only at the end of
// `from`, 0 there. -1 on a failure, with `fault` naming the side that failed (what moved before
// it comes back first, as from dos_read).
enum class TransferFault { None, Read, Write };
int64_t dos_transfer(int from, int to, void* buffer, size_t count, TransferFault& fault);
// The size of an open file when it was opened (what a seek to its end gave then), without
// moving its position; -1 for an unknown handle.
int64_t dos_opened_size(int handle);

int dos_delete(const char* path);  // 0 or -1
// What dos_rename answers when the two names lie on different drives, or on different host file
// systems of one drive (DOS error 11h, "not same device"): only a copy can get the file there.
constexpr int DOS_NOT_SAME_DEVICE = -0x11;
int dos_rename(const char* from, const char* to);               // 0, DOS_NOT_SAME_DEVICE or -1
int dos_make_dir(const char* path);                             // 0 or -1
int dos_remove_dir(const char* path);                           // 0 or -1
int dos_get_attributes(const char* path, uint8_t& attributes);  // 0 or -1
int dos_set_attributes(const char* path, uint8_t attributes);   // 0 or -1
// Symbolic links as entries of their own: the target text of a link, and a new link (a name
// that is free, taken as written) with the given target text; 0 or -1.
int dos_read_link(const char* path, std::string& target);
int dos_make_link(const char* path, const std::string& target);

// --- entries by host name (this platform's extension) --------------------------------
// `host_name` is given apart from its directory `dir` (a DOS path) and names only the entry of
// exactly that host name: an entry that has it as its 8.3 alias, or in another case, is never
// taken for it. So a copy or a new directory lands on no entry it was not given.
// `dir` + "\" + the 8.3 name of that entry: a path that names it and no other. False when
// `dir` holds no entry of that host name.
bool dos_exact_path(const char* dir, const std::string& host_name, std::string& out);
int dos_create_exact(const char* dir, const std::string& host_name);    // as dos_create
int dos_make_dir_exact(const char* dir, const std::string& host_name);  // as dos_make_dir
int dos_make_link_exact(const char* dir, const std::string& host_name,
                        const std::string& target);  // as dos_make_link
// `from` renamed to `host_name` in `dir`; -1 when another entry has that host name.
int dos_rename_exact(const char* from, const char* dir, const std::string& host_name);
// The host name of `dir` that a typed name means: an entry's exact host name, else one that
// differs from it only in ASCII case. False when none (8.3 aliases are not looked at).
bool dos_host_name_in(const char* dir, const std::string& name, std::string& host_name);

// --- listings ------------------------------------------------------------------------
struct FindData {
    uint8_t attributes = 0;
    uint16_t time = 0;   // DOS time word
    uint16_t date = 0;   // DOS date word
    uint64_t size = 0;   // 0 for directories
    char name[13] = {};  // 8.3 name, zero-terminated
    int search = -1;     // private to the layer
};
// Finds the first entry matching the pattern's last component (wildcards * and ?) whose
// attributes fit the mask as DOS does (hidden, system, directory are included only when
// asked for; ATTR_VOLUME alone asks for the volume label). 0 found, -1 none.
int dos_find_first(const char* pattern, uint8_t attribute_mask, FindData& found);
int dos_find_next(FindData& found);    // 0 found, -1 no more (the search is then closed)
void dos_find_close(FindData& found);  // releases a search that was not run to its end
// As dos_find_first for a walk that needs names and kinds only: with hidden, system and
// directory all in the mask, an entry's attributes tell only what its name and kind decide
// (directory, link, hidden for a dot name) and its size, date and time are zero; that spares
// the host a look at each entry. With a narrower mask, as dos_find_first.
int dos_find_first_names(const char* pattern, uint8_t attribute_mask, FindData& found);
// A walk left the directory: its listing need not be kept (its entries keep their 8.3 names).
void dos_release_directory(const char* path);

// --- drives --------------------------------------------------------------------------
struct DiskFree {
    uint32_t bytes_per_sector = 0;
    uint32_t sectors_per_cluster = 0;
    uint64_t free_clusters = 0;
    uint64_t total_clusters = 0;
};
int dos_disk_free(char letter, DiskFree& out);  // 0 or -1 (unready or unmapped drive)
// The free bytes of a drive for a write of `needed` bytes: the figure the host gave less than a
// second ago, less what this layer wrote since, while that covers `needed`; else asked of the
// host again. -1 when the drive cannot tell.
int64_t dos_free_space(char letter, int64_t needed);
int dos_version();  // major version: 7
// BIOS disk verify of one sector; drive 0 = A, 1 = B. The status byte (AH): 0 ok, 80h time-out.
int bios_disk_verify(int drive, int head, int cylinder, int sector, int count);

// --- programs ------------------------------------------------------------------------
// Starts a program (DOS or host path) with the arguments as given and waits; argument 0 is
// `program` as given. -1 when it cannot be started, otherwise its exit status.
int dos_exec(const char* program, const std::vector<std::string>& args);
// As dos_exec, with the program's standard output going to `output`, a handle of dos_open or
// dos_create (the handle duplicated onto handle 1 around the start).
int dos_exec_to(const char* program, const std::vector<std::string>& args, int output);
// The platform's command interpreter: words split at blanks, >file, >>file and <file
// redirections to DOS paths, the first word started as dos_exec does. -1 when it cannot start.
int dos_command(const char* line);

// --- set-up and look-ups of this platform --------------------------------------------
// Reads the drive mapping again, from `mapping` in the HALCYON_DRIVES form ("C=/dir;D=/x:ro";
// added to the defaults C, H and Z), or from the environment when null; forgets every
// listing, and takes the current drive and directory from the process's working directory.
void dos_reset(const char* mapping);
// The mapping in force, in the HALCYON_DRIVES form (every drive, "X=" for a removed default).
std::string dos_drive_mapping();
bool dos_drive_mapped(char letter);
bool dos_drive_read_only(char letter);
// The host (long) name of the entry a search gave last; false when the search is closed.
bool dos_find_long_name(const FindData& found, std::string& out);
// Goes on with an open search at the first match whose host name sorts after `host_name` in the
// listing's order (host name byte order), whether or not that entry is still listed: a listing
// opened again resumes after the last entry handled. As dos_find_next: 0 found, -1 no more.
int dos_find_next_after(FindData& found, const std::string& host_name);
// Reads every directory again at its next use (names keep their 8.3 names).
void dos_flush_cache();

// While one lives (a command at work), a directory checked against the host once is taken as
// last seen: the layer's own changes keep its listing current, and a change by another program
// shows once the last one ends. Nested ones share the outermost's span.
class DirectoryTrust {
  public:
    DirectoryTrust();
    ~DirectoryTrust();
    DirectoryTrust(const DirectoryTrust&) = delete;
    DirectoryTrust& operator=(const DirectoryTrust&) = delete;
};

}  // namespace platform
