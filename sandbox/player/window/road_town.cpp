// The town: home and what its bars and buildings open, the chat, the second client's voice and the console.

#include "sandbox/player/window/road.h"

namespace dravik::window {

// Home, by its bar's navy and the boards' trophy on it together: the foot of many a page is as navy as home's bar, and
// a tap meant for home would land on that page.
bool Road::AtHome() { return Looks("b", 60, 1860, kNavy) && Looks("b", 756, 1800, kTrophy); }

// Taps the back button of the pages over home until home shows, at most six times: a tap while a page still closes
// goes unheard, and on a busy machine a page takes longer to close. Only a page's own button is tapped.
void Road::LeavePages() {
  for (int tries = 0; tries < 6; ++tries) {
    BackButton();
    Wait(1.5);
    if (AtHome()) return;
  }
}

// A page's back button at the top left, where it shows; else the back key. At home that point is the head's, whose
// tap opens the role window.
void Road::BackButton() {
  if (Looks("tl", 44, 68, kBack)) {
    Tap("tl", 76, 68);
  } else {
    Back();
  }
}

// Back to home from whatever a part left open: the back key, then the page's back button, until home's bar shows. The
// campaign's map leads back to the islands' view by its button at the bottom left, and that view's own bar has a way
// home, its house, at its left, where neither the back key nor the top left leads on.
void Road::GoHome() {
  for (int tries = 0; tries < 6; ++tries) {
    if (AtHome()) return;
    if (Looks("b", 274, 1810, kIslandsHome)) {
      Tap("b", 276, 1830);
      Wait(3);
      continue;
    }
    if (Looks("bl", 120, 1802, kMap)) {
      Tap("bl", 170, 1800);
      Wait(3);
      continue;
    }
    Back();
    // Home's bars come back a moment after a page has closed, on a busy machine later: a tap at the top left before
    // they show would open the role window from home's head.
    for (int waited = 0; waited < 4 && !AtHome(); ++waited) Wait(0.5);
    if (AtHome()) return;
    if (Looks("tl", 44, 68, kBack)) Tap("tl", 76, 68);
    Wait(1);
  }
}

// Home, where a new player lands, and what its bars and buildings open. A start once the activities have opened to the
// player opens the first running one, the festival, before the offers that follow it, and it may cover home before home
// is seen: it is closed by its own button, at the top right, whenever it shows, and it may open just after home's bar
// was seen. The Element Summon offer and the new player's gift that follow it may cover home as soon as it has shown,
// and their shade dims home's bar: the close button of each of the three stands for home then.
bool Road::HomeOrOverIt() {
  return Looks("b", 60, 1860, kNavy) || Looks("tr", 980, 76, kRed) || Looks("c", 946, 238, kRed) ||
         Looks("c", 946, 464, kRed);
}

bool Road::CloseFestival() {
  if (!Looks("tr", 980, 76, kRed)) return false;
  Shot("festival-at-start");
  Tap("tr", 1004, 76);
  Wait(1);
  return true;
}

void Road::Arrive() {
  for (int waited = 0; waited < kSecondsToHome * 2 && !HomeOrOverIt(); ++waited) Wait(0.5);
  CloseFestival();
  Await("home", kSecondsToHome, [this] { return HomeOrOverIt(); });
  CloseFestival();
  CloseOffers({{970, 238}});
  // The new player's gift, its first level paid through the platform's payment: one purchase fewer left.
  if (Looks("c", 946, 464, kRed)) {
    Tap("c", 224, 1262);
    Wait(3);
    Shot("gift-paid");
  }
  CloseOffers(OfferSpots());
  if (CloseFestival()) CloseOffers(OfferSpots());
}

// The mailbox with the welcome mail claimed, and the town hall's overview with what the market and the mine made
// collected. Their windows' buttons are tapped only where the windows came, since the overview's back button lies
// where home's head is.
void Road::TownHall() {
  Tap("w", 408, 930);  // the mailbox's bubble
  if (Await("mailbox", 10, "c", 620, 1594, kOrange)) {
    Tap("c", 540, 1046);  // the welcome mail, which carries items
    Await("mail", 10, "c", 640, 1554, kOrange);
    Tap("c", 708, 1530);  // claim
    Wait(1.5);
    Shot("claimed");
    Back();  // a window that the claim brought, or the mail
    Wait(0.5);
    if (Looks("c", 620, 1594, kOrange)) Back();  // the mailbox, when the claim brought a window
    Wait(0.5);
    Shot("mailbox-after");
  }
  Tap("w", 524, 607);  // the town hall's left wing, clear of the activities over its roof on a tall screen
  Wait(1.5);
  Shot("building");
  // Enter, left of the green upgrade under the building, at the layout's scale: the town's overview.
  if (const auto y = BuildingButtons()) Tap("w", 540, *y, -90, 0);
  if (Await("overview", 10, "tl", 44, 68, kBack)) {
    Tap("br", 884, 1816);  // collect all: the silver and iron that the market and the mine made since the start
    Wait(2);
    Shot("collected-all");
    Tap("tl", 76, 68);
  }
}

// From the watch tower, chosen in the middle of the view, back to the town's first view, which lies right of the tower
// and nearer. The ground follows a drag at a fixed share of its length, so three drags, each held still before it lets
// go so that nothing coasts, bring the view back within a few steps of it.
void Road::FirstView() {
  for (int pans = 0; pans < 3; ++pans) Drag("w", 700, 1500, 229, 1221, 0.8, 0.4);
  Wait(2);  // the camera, which follows the view's point
}

void Road::Home() {
  Arrive();
  Shot("town");
  // A town whose harbour was attacked since the player last looked opens on the watch tower, chosen, its green
  // upgrade under it, with the mailbox and the town hall out of view: the player drags the town back to its first view.
  if (BuildingButtons()) {
    Shot("watch-tower");
    FirstView();
    Shot("town-again");
  }
  TownHall();
  GoHome();
  Tap("w", 440, 420);  // the sea, which closes the town hall's buttons: the view brought the mailbox under open ground
  Drag("c", 400, 1100, 690, 1260, 0.8);
  Wait(0.5);
  Shot("dragged");
  Drag("c", 640, 1300, 140, 1100, 0.12);  // from open ground, clear of the top right bar
  Wait(0.2);
  Shot("coasting");
  Wait(1.5);
  Wheel(4, 4);
  Shot("wheel-in");
  Wheel(5, 8);
  Shot("wheel-out");
  Wheel(4, 4);

  Tap("b", 190, 1810);                           // heroes
  Await("roster", 10, "b", 300, 1836, kRoster);  // the line-up button, at the screen's bottom under the grid
  Tap("t", 350, 430);                            // Brann's card
  Await("hero", 10, "c", 260, 1394, kGreen);     // the card and its pages stand about the window's middle
  Tap("c", 356, 1394);                           // train
  Await("level-up", 10, "c", 460, 1484, kOrange);
  Tap("c", 540, 1484);  // feed
  Wait(1.5);
  Shot("fed");
  Back();
  Back();

  Tap("b", 890, 1810);                             // the bag
  Await("bag", 10, "t", 100, 346, {182, 47, 63});  // its first tab, chosen
  Tap("t", 412, 344);                              // its items
  Wait(0.5);
  Shot("bag-items");
  Tap("tl", 76, 68);

  Tap("b", 624, 1810);                     // the shop
  Await("shop", 10, "tl", 44, 68, kBack);  // a page's back button
  Tap("tl", 114, 346);                     // the market, the first of the tabs that share the page's width
  Wait(1);
  Tap("t", 376, 720);  // its second good, a refresh card
  Await("buy", 10, "c", 540, 1164, kGreen);
  Tap("c", 540, 1164);  // buy, for diamonds
  Wait(1.5);
  Shot("bought");
  Tap("tl", 76, 68);

  Tap("tr", 830, 270);  // the summoning halls
  Await("halls", 10, "tl", 44, 68, kBack);
  Tap("t", 526, 706);                            // the standard one
  Await("summon", 10, "b", 260, 1830, kOrange);  // one draw, at the foot
  Tap("b", 320, 1800);                           // one draw, the free one
  Wait(3);
  Shot("summoning");
  SpeedUp();
  // Collect, under the results once they are revealed: it rises into its place, a new hero's at once.
  Await("summoned", 20, [this] { return SummonResults(); });
  Tap("b", 620, 1692);
  CloseSummonTips();
  Shot("collected");
  SummonTen();
  LeavePages();

  Tap("tl", 100, 100);  // the head, at the top bar's left: the role window, after the bind reminder
  Wait(1.5);
  Shot("bind");
  if (!Looks("tl", 44, 68, kBack)) Back();  // the reminder, when it came: the back key would close the role window too
  Await("role", 10, "tl", 44, 68, kBack);
  Tap("t", 892, 408);  // rename
  Await("rename", 10, "c", 380, 1114, kOrange);
  Tap("c", 540, 970);  // the name
  _display.Key("ctrl+a");
  _display.Key("BackSpace");
  _display.Type("Harbourmaster");
  Tap("c", 540, 1114);  // its price
  Await("rename-cost", 10, "c", 800, 1062, kOrange);
  TapOrange(702, 1000, 1200);
  Wait(1.5);
  Shot("renamed");
  Tap("tl", 166, 450);  // the head, at the page's left: the portraits
  Await("portraits", 10, "c", 972, 340, kRed);
  Tap("c", 314, 680);  // the first
  Wait(1.5);
  Shot("portrait");
  Tap("c", 996, 340);
  Wait(1);
  Shot("role-after");
  Tap("tl", 76, 68);
}

// Closes the rating that a rare hero brings and the tip on the seeds that a hero held already brings, each known by its
// close button and a button of its own together, since the hero cards of the summoning screen are red too; the
// summoning screen is clear once its ten-draw shows undimmed at two looks in a row (the seeds' tip can come a moment
// after the results have gone), whatever card lies where a close button would.
void Road::CloseSummonTips() {
  int clear = 0;
  for (int tries = 0; tries < 6; ++tries) {
    Wait(1.5);
    if (Looks("b", 600, 1830, kOrange)) {
      if (clear++) return;
      continue;
    }
    clear = 0;
    Point close;
    Point button;
    if (Looks("c", 946, 514, kRed) && Looks("c", 640, 1304, kOrange)) {
      close = {970, 514};
      button = {640, 1304};
    } else if (Looks("c", 926, 640, kRed) && Looks("c", 300, 910, kOrange)) {
      close = {950, 640};
      button = {300, 910};
    } else {
      return;
    }
    Shot("offer");
    Tap("c", close.x, close.y);
    // Until it has gone, as CloseOffers waits.
    for (int waited = 0; waited < 10; ++waited) {
      if (!Looks("c", close.x - 24, close.y, kRed) || !Looks("c", button.x, button.y, kOrange)) break;
      Wait(0.5);
    }
  }
}

// A tap speeds a summon's cards up while their skip button shows: on the results it would open what it lands on.
void Road::SpeedUp() {
  if (Looks("tr", 850, 200, kBlue)) Tap("c", 540, 960);
}

// The results of a summon: each card flies in from below through where Collect will stand, and a gold border or an
// orange head of hair passing there reads as Collect for a moment, so the results are Collect with Share beside it,
// under no skip button, which lies over the cards until the last has been revealed, and so at two looks in a row.
bool Road::SummonResults() {
  const auto shows = [this] {
    return !Looks("tr", 850, 200, kBlue) && Looks("b", 620, 1692, kOrange) && Looks("b", 230, 1692, kBlue);
  };
  if (!shows()) return false;
  Wait(0.5);
  return shows();
}

// Ten draws on the summoning screen, paid with ten of its pool's tickets at once, which a pool without coupons takes
// without a question: the cards fly in and turn, a tap speeds them up, and the results list; collect leads back to the
// screen, through the rating and the seeds' tip.
void Road::SummonTen() {
  Tap("b", 760, 1800);
  Wait(2);
  Shot("ten-cards");
  Wait(2);
  Shot("ten-turning");
  SpeedUp();
  Await("ten-summoned", 90, [this] { return SummonResults(); });
  Wait(2);
  Shot("ten-revealed");  // the growth items that came from heroes held already, turned into their seeds
  Tap("b", 620, 1692);
  CloseSummonTips();
  Shot("ten-collected");
}

// The chat window from home, by the strip over the bottom bar, once home shows, and again while it has not come: a
// tap while a page over home still closes goes unheard, and the taps meant for the chat then land on home.
void Road::OpenChat() {
  GoHome();
  for (int tries = 0; tries < 3; ++tries) {
    Tap("br", 900, 1615);  // its text, which keeps to the right: the bubble at its left folds it away
    Wait(1.5);
    if (Looks("tl", 52, 100, kChat)) return;
  }
}

// The chat window from the strip over the bottom bar, and a message sent.
void Road::Chat() {
  OpenChat();
  Await("chat", 10, "tl", 52, 100, kChat);
  Tap("bl", 400, 1825);  // the input line
  _display.Type("Hello from the harbour");
  Wait(0.5);
  Shot("chat-typed");
  Tap("br", 960, 1825);  // send
  Wait(2);
  Shot("chat-sent");
  Back();
}

// The building team at work: the building it works on, chosen, and its speed-up.
void Road::TownWork() {
  Tap("l", 84, 447);  // the busy team, which brings its building into view and chooses it
  Wait(1.5);
  Shot("team-building");
  Tap("w", 540, 1064, 90, 94);  // its speed-up, right of enter under the building that the view brought to the middle
  Await("speed-up", 10, "c", 540, 1350, kOrange);
  Tap("c", 540, 1350);
  Wait(1.5);
  Shot("sped-up");
  Back();
  Tap("w", 330, 1560);  // open ground, which closes the building's buttons
}

// Taps the last message of another player in the chat, the lowest of the bubbles at the left.
void Road::TapLastBubble() {
  for (int y = 1740; y >= 300; y -= 12) {
    if (Looks("bl", 400, y, kBubble)) {
      Tap("bl", 400, y - 24);
      Wait(2);
      Shot("second-played");
      return;
    }
  }
  Missed("no message of another player in the chat");
}

// A voice message to a second client: another player, in a second window beside the first and on the same server,
// arrives and waits in the chat; the first player sends a text and then a voice, recorded while the voice button is
// held (a machine without a microphone records silence for as long), and the second sees both come and plays the voice.
void Road::Voice() {
  const std::string first = _window;
  const Geometry first_at = _geometry;
  std::string second;
  if (_display.StartSecondClient("deckhand", _options.size, _options.folder + "/" + _options.size + "-second.log")) {
    for (int waited = 0; waited < 40 && second.empty(); ++waited) {
      for (const std::string& window : _display.GameWindows()) {
        if (window != first) second = window;
      }
      if (second.empty()) Wait(0.5);
    }
  }
  if (second.empty()) {
    Missed("no window of the second client");
    _display.StopSecondClient();
    return;
  }
  _display.MoveWindow(first, 0, first_at.y);
  _display.MoveWindow(second, first_at.width + 20, first_at.y);
  Wait(1);
  AsWindow(second);
  Await("second-home", kSecondsToHome, [this] { return HomeOrOverIt(); });
  CloseOffers({{970, 238}, {970, 464}, {970, 478}, {970, 538}, {930, 722}});
  OpenChat();
  Await("second-chat", 10, "tl", 52, 100, kChat);

  AsWindow(first);
  OpenChat();
  Await("chat", 10, "tl", 52, 100, kChat);
  Tap("bl", 400, 1825);  // the input line
  _display.Type("Anyone for the lighthouse?");
  Tap("br", 960, 1825);  // send
  Wait(1);
  Tap("bl", 75, 1825);  // the voice button, in place of the keyboard's
  Wait(1);
  _display.MouseMove(At("b", 540, 1820));  // hold to talk
  _display.MouseDown();
  Wait(2.5);
  Shot("recording");
  _display.MouseUp();
  Wait(2);
  Shot("voice-sent");

  AsWindow(second);
  Shot("second-received");
  TapLastBubble();
  _display.StopSecondClient();

  _display.MoveWindow(first, first_at.x, first_at.y);
  Wait(1);
  AsWindow(first);
  Tap("bl", 75, 1825);  // the keyboard again
  Back();
}

// The developer console on a test platform: the game started again, for the same player, on a sandbox that presents
// its platform as one, whose login offers its servers to pick from and whose home shows the role's id and the
// statistics; the control panel by a hold of Heroes (whose release opens the roster under it too), a line typed into
// its first field and run, the server's answer as a tip beside the gold it added; then the log window by a hold of
// Adventure.
void Road::Console() {
  _display.StopGame();
  if (!StartGame({"--test-platform"})) return;
  if (!Await("servers", kSecondsToHome, "c", 300, 854, {69, 74, 87})) return;
  Tap("c", 540, 854);  // the first server
  Arrive();
  Shot("test-platform-home");
  Hold("b", 190, 1810, 2.5);                                         // Heroes
  if (!Await("control-panel", 10, "g", 500, 36, {0, 0, 0})) return;  // its first field
  Tap("g", 500, 36);
  _display.Type("./ch_attrib gold 100");
  Tap("g", 905, 36);  // run
  Wait(1);
  Shot("console-answered");
  Tap("g", 90, 201);  // close
  Wait(1);
  GoHome();
  Hold("b", 474, 1810, 2.5);  // Adventure
  Wait(1.5);
  Shot("console-log");
  GoHome();
}

}  // namespace dravik::window
