// DOS-style names on a Linux host: "\" separates components, and a name that
// does not exist as written is matched case-insensitively, component by component.
#pragma once

#include <string>
#include <string_view>

namespace qf::host {

// Maps every "\" to "/".
std::string MapSeparators(std::string_view name);

// The host path for `name`: separators mapped, and each component that does
// not exist as written replaced by an existing entry that matches it ignoring
// case. Components that match nothing are kept as written.
std::string ResolvePath(std::string_view name);

// Whether `name` (resolved as above) is an existing regular file.
bool FileExists(std::string_view name);
bool DirectoryExists(std::string_view name);
// What `name` is when it exists and is no regular file ("a FIFO", "a
// directory", ...), in words for a report; "" otherwise. Never opens it.
std::string NotRegularFile(std::string_view name);

// The directory part of `name` ("" for a name without one), separators mapped.
std::string DirectoryOf(std::string_view name);

// `name` taken in directory `dir` ("" for the current one): `joined` is the
// name to use. Returns false when the name leads out of `dir`: an absolute
// name of another place, one whose ".." climb above it, or one that some
// symbolic link along it (the last component included) takes outside; a
// link that leads nowhere counts as leading out.
bool StaysInside(const std::string& dir, std::string_view name, std::string& joined);

// Which file stands at `name` now (its device and inode, as text; "" when
// none): one created again under the same name is another.
std::string FileInstance(std::string_view name);

// One text per file, whatever way a name spells it (case, "\" or "/", links,
// "." and ".."): the resolved path made absolute and canonical as far as it
// exists.
std::string FileIdentity(std::string_view name);

}  // namespace qf::host
