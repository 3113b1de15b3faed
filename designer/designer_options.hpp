/*
 * Holds constant data and no logic: one option, the array built from it and the description that
 * carries the array. main hands the description to kit::answerCommandLine and ends with the status
 * if that call returns one; otherwise it looks for the option to choose between offering and
 * ignoring old files.
 */
#pragma once

#include "kit/command_line.hpp"

// The designer's command line: its options, its help and what it is, as --help, the parser and the manual
// page's test read them.
namespace designer {

inline constexpr kit::ProgramOption kEditOption{
    .name = "--edit",
    .help = "each editor offers the answers of the object's old file again",
};

// An entry here reaches the description only; main tests kEditOption by itself, so a further
// option needs a test of its own there to have an effect.
inline constexpr kit::ProgramOption kDesignerOptions[] = {kEditOption};

// The help is a raw string, so its line breaks and leading spaces are part of the text: indenting
// it like the code would change it.
inline constexpr kit::ProgramDescription kDesigner = {
    .name = "designer",
    .help = R"(Asks the questions of one object of an AGT text adventure at a time (a room, a
noun, a creature, a message, a command or the title screen) on an 80 x 25 text
screen, and writes the answers as one AGT source file per object into the
current directory: NUMBER.dta, NUMBER.non, cNUMBER.chr, NUMBER.mes, NUMBER.cmd
and game.ttl. With --edit, an editor whose number names a file that is there
(game.ttl for the title) reads it first and offers each old answer at its
question, to keep with Enter or change; the lines that no question asks for
are kept where they stand. Every old version of a file written anew is kept
as NAME.~N~, the highest number the newest: ls 12.dta.~* lists those of room
12, and cp 12.dta.~3~ 12.dta has the third back. A second designer on an
object that another has open stops with runtime error 32, and a name that is
not a regular file (a FIFO, a device, a directory) with runtime error 5.
Start it in the folder that should hold the game; then the finisher writes
game.inf, and gather joins the files for an AGT compiler.

The keys of every screen, the files and the exit statuses: man agt-designer
(in the source tree: man -l man/designer.1).
)",
    .options = kDesignerOptions,
};

}  // namespace designer
