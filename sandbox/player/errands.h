#pragma once

#include "base/objects/optional.h"
#include "base/system/files.h"

namespace dravik::sandbox {

class ClientDriver;

/// What a player does at home over and over, so that a kill may fall in the middle of any of it: a ten-draw in the
/// grove, a purchase in the market, a mail read, whose mark goes into the settings, and a chat message, which goes into
/// the chat history; the sandbox saves the player's changes of each, when it keeps its players. Each waits for its
/// answer, or for a refusal once the money runs out. docs/soak.md describes the trial that uses them.
namespace Errands {

/// Makes that many rounds of the four, from home. With `answered`, after each answer a line "PID SAVES" is appended
/// to that file: the count of the sandbox's saves of the player that the client has been told of, which a start after a
/// kill checks with `CheckAnswered`.
void Run(ClientDriver& driver, int rounds, const Optional<Files::Path>& answered = {});

/// Throws unless the sandbox's players' database holds, for the player of the file's last whole line, at least the
/// saves that it names. A missing file checks nothing.
void CheckAnswered(const ClientDriver& driver, const Files::Path& answered);

}  // namespace Errands
}  // namespace dravik::sandbox
