#pragma once

/// Large stand-ins for the account's data, dispatched as the server's pushes to a logged-in client.
namespace dravik {

/// A roster of that many owned heroes, cycling through five sample heroes, in place of the account's.
void GiveRoster(int count);

/// The campaign's line of 30 chapters of `stages` / 30 normal stages each, with a position for each, in place of the
/// sample's tables, and the progress in the middle of the line.
void SetUpMapLine(int stages);

}  // namespace dravik
