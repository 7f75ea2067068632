// What qfrun itself prints on standard error on a program's behalf (the
// refusal notes, message boxes, reports that quote the program): made safe
// for the user's terminal and bounded in size.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace qfrun {

constexpr size_t kNoteMax = 1024;           // bytes of one note, escaped
constexpr size_t kNotesBudget = 64 * 1024;  // bytes of all notes of a run

// The text with every control byte (00h-1Fh, 7Fh) and every byte from 80h
// up written as \xHH, so that nothing the program chose reaches the
// terminal as a control sequence; cut to at most max bytes, the cut marked
// with "...".
std::string printable(std::string_view text, size_t max = kNoteMax);

// Writes "qfrun: " + text (made printable) and a newline to standard error
// while the notes of this run stay within kNotesBudget bytes; the first
// note past it is replaced by one line saying that further notes are left
// out, and later ones are dropped.
void note(std::string_view text);

}  // namespace qfrun
