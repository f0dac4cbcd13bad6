/*
 * Turns a packer helper's DOS-style command line and names into host terms. Switch letters are
 * split from words, DOS names are resolved through the platform's resolver, and wildcards are
 * applied by listing the host directory; a name that leads nowhere gives an empty path.
 */
#include "helpers/archive/helper_args.h"

#include <dirent.h>
#include <fnmatch.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <clocale>

#include "platform/dos_paths.h"

namespace archive_kit {

Arguments parse_arguments(int argc, char** argv, size_t leading_words) {
    Arguments a;
    bool names_only = false;
    for (int i = 1; i < argc; ++i) {
        std::string w = argv[i];
        // The names after the archive are names, whatever they begin with.
        if (a.words.size() >= leading_words) names_only = true;
        // With leading_words 2, "x -y arc.zip -z" gives switches "y" and words {x, arc.zip, -z}; a
        // lone "-" is a word, since a switch needs a letter after the dash.
        if (!names_only && w == "--") {
            names_only = true;
        } else if (!names_only && w.size() > 1 && w[0] == '-') {
            for (char c : w.substr(1)) a.switches += static_cast<char>(std::tolower(c));
        } else {
            a.words.push_back(w);
        }
    }
    return a;
}

std::string host_path(const std::string& dos) {
    platform::DosPath p;
    if (dos.empty() || !platform::resolve_path(dos.c_str(), p)) return {};
    return p.host;
}

std::string host_directory(const std::string& dos) {
    std::string d = dos;
    // Trailing separators go except a drive root's: "C:\DIR\" becomes "C:\DIR", "C:\" stays, and a
    // bare "C:" gets its backslash on the next line.
    while (d.size() > 1 && (d.back() == '\\' || d.back() == '/') && !(d.size() == 3 && d[1] == ':'))
        d.pop_back();
    if (d.size() == 2 && d[1] == ':') d += '\\';
    platform::DosPath p;
    if (d.empty() || !platform::resolve_path(d.c_str(), p) || !p.exists) return {};
    return p.host;
}

std::string stored_name(const std::string& host, bool with_path) {
    char buffer[4096];
    std::string cwd = getcwd(buffer, sizeof buffer) ? buffer : "";
    if (with_path && !cwd.empty()) {
        std::string prefix = cwd == "/" ? cwd : cwd + "/";
        // With the current directory /work, /work/a/b is stored as "a/b"; /work itself is no
        // longer than the prefix and falls through to its last component.
        if (host.compare(0, prefix.size(), prefix) == 0 && host.size() > prefix.size())
            return host.substr(prefix.size());
    }
    size_t slash = host.rfind('/');
    return slash == std::string::npos ? host : host.substr(slash + 1);
}

std::vector<std::string> expand_name(const std::string& dos) {
    size_t cut = dos.find_last_of("\\/");
    std::string last = cut == std::string::npos ? dos : dos.substr(cut + 1);
    if (last.find_first_of("*?") == std::string::npos) {
        std::string host = host_path(dos);
        if (host.empty()) return {};
        return {host};
    }
    std::string dir = host_directory(cut == std::string::npos ? "." : dos.substr(0, cut + 1));
    if (dir.empty()) return {};
    // "*.*" is every entry, as on DOS, also those without a dot.
    if (last == "*.*") last = "*";
    std::vector<std::string> found;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            // FNM_PERIOD is not given, so names beginning with a dot match too; results are full
            // host paths, sorted.
            if (n != "." && n != ".." && fnmatch(last.c_str(), n.c_str(), FNM_CASEFOLD) == 0)
                found.push_back((dir == "/" ? "" : dir) + "/" + n);
        }
        closedir(d);
    }
    std::sort(found.begin(), found.end());
    return found;
}

void use_utf8() {
    if (!std::setlocale(LC_ALL, "C.UTF-8")) std::setlocale(LC_ALL, "");
}

}  // namespace archive_kit
