#pragma once

namespace dravik::sandbox {

class ClientDriver;

/// What a player does at home over and over, so that a kill may fall in the middle of any of it: a ten-draw in the
/// grove, a purchase in the market, a mail read, whose mark goes into the settings, and a chat message, which goes into
/// the chat history. Each waits for its answer, or for a refusal once the money runs out. docs/soak.md describes the
/// trial that uses them.
namespace Errands {

/// Makes that many rounds of the three, from home.
void Run(ClientDriver& driver, int rounds);

}  // namespace Errands
}  // namespace dravik::sandbox
