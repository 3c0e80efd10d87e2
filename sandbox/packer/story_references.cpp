/*
 * Reads the trigger files of a content folder, groups their rows into triggers, and looks up what
 * the actions name in the packed tree and in two tables. Triggers are walked in the order in which
 * they start one another, and the list of speakers on the dialog passes from one to the next, so a
 * line is judged by what ran before it. Problems gather across the files and are thrown together
 * at the end, so that one run shows them all.
 */
#include "sandbox/packer/story_references.h"

#include "data/csv/csv.h"
#include "data/entity/scene.h"
#include "features/story/triggers/trigger_base.h"
#include "platform/bundle/field_reader.h"
#include "sandbox/packer/content_tree.h"
#include "ui/common/atlas_name_utils.h"

namespace dravik::sandbox {
namespace {

using scenario::ActionCommand;
using scenario::TriggerBase;

constexpr std::string_view kEffects = "partical.ab";
constexpr std::string_view kCameraClips = "skill_config.ab";
// An ending, unlike the two bundle names above: a sound may lie in whichever bank has it.
constexpr std::string_view kSoundBanks = ".bnk";
/// The figure ids that stand for the player's own figure, whichever it is.
constexpr int32_t kLastPlayerFigure = 1;
constexpr std::string_view kTriggerPrefix = "trigger_";

template <class Test>
bool AnyOf(const ValueList& items, Test test) {
  for (const Value& item : items) {
    if (test(item)) return true;
  }
  return false;
}

// The number counts from 1 over the lines of the file, skipped ones included, so that it matches
// what an editor shows.
struct Line {
  Ref<TriggerBase> row;
  int number = 0;
};

// Without an event a trigger has no actions either, since ReadTriggers takes actions only after
// the event.
struct Trigger {
  std::string id;
  Optional<Line> event;
  Array<Line> actions;
};

/// Who stands on the dialog: the speakers' ids, 0 being the player.
using Speakers = Array<int32_t>;

/// The rows of a trigger file grouped as the client compiles them, each with its line in the file.
Array<Trigger> ReadTriggers(std::string_view text) {
  const Array<std::string> lines = Split(text, '\n');
  if (!lines.HasIndex(CSV::TITLE_LINE_IDX)) return {};
  const RecordType& type = RecordTypeOf<TriggerBase>();
  const auto cells = [](std::string_view line) { return CSV::ParseLine(TrimEnd(line, "\r")); };
  const CSV::Bindings bindings = CSV::ParseHeader(type, cells(lines[CSV::TITLE_LINE_IDX]));
  Array<Trigger> triggers;
  // Counts only the triggers without an id: ids of "", "a", "" become auto_1, a, auto_2.
  int next_auto_id = 1;
  for (int index = CSV::kFirstDataLine; index < lines.size(); ++index) {
    const CSV::Cells row_cells = cells(lines[index]);
    if (row_cells.empty()) continue;
    const Ref<TriggerBase> row(static_cast<TriggerBase*>(CSV::ParseObj(bindings, row_cells, type).get()));
    const std::string_view kind = TrimStart(row->cmd_type);
    if (kind.empty() || kind.starts_with("//") || row->cmd.empty()) continue;
    const Line line{row, index + 1};
    // The kinds are 1 for a new trigger, 2 for its event and 4 for an action. Text that is no
    // number becomes 0 and is passed over like any other kind.
    switch (TryParse<int32_t>(Trim(kind)).value_or(0)) {
      case 1: {
        std::string id = row->GetString("id");
        triggers.push_back({.id = id.empty() ? Format("auto_{0}", next_auto_id++) : std::move(id)});
        break;
      }
      case 2:
        // Only the first event of a trigger counts; a later one is dropped, and so is one before
        // the first trigger.
        if (!triggers.empty() && !triggers.back().event) triggers.back().event = line;
        break;
      case 4:
        if (!triggers.empty() && triggers.back().event) triggers.back().actions.push_back(line);
        break;
      default: break;
    }
  }
  return triggers;
}

/// Whether a trigger follows the one of that id: its event is the end of that trigger, and every argument that the
/// event names agrees, as the client links them.
bool Follows(const Trigger& trigger, std::string_view id) {
  if (!trigger.event || trigger.event->row->cmd != "AfterTrigger") return false;
  // A parameter other than the id, or one without a value, breaks the link. With no parameters
  // nothing disagrees, so such an event follows whichever trigger is asked about.
  return !trigger.event->row->GetParams().Any(
      [&](const scenario::ParamInfo& param) { return param.name != "id" || !param.value || *param.value != id; });
}

/// Whether a scene's node tree has, under its film cameras' node, a node of that name.
bool HasFilmCamera(const Value& node, std::string_view name, bool under_film_node) {
  // The flag tells of the ancestors only, so the node that carries the FilmCameraNode component
  // does not match by its own name, while its descendants at any depth can.
  if (under_film_node && node["name"].ToString() == name) return true;
  const bool film_node = under_film_node || AnyOf(ItemsOf(node["components"]), [](const Value& component) {
    return component["component"].ToString() == "FilmCameraNode";
  });
  return AnyOf(ItemsOf(node["children"]), [&](const Value& child) { return HasFilmCamera(child, name, film_node); });
}

// The tables are read once, the path and the scene are replaced for each file, and the problems
// pile up. It keeps a reference to the tree, which must outlive it.
class StoryCheck {
 public:
  StoryCheck(const Files::Path& content, const ContentTree& tree) : _tree(tree) {
    const auto table = [&](std::string_view name) {
      const Files::Path path = content / "tables" / Format("{0}.csv", name);
      return Files::Exists(path) ? Files::ReadText(path) : std::string();
    };
    _speakers = CSV::Deserialize<entity::NpcBase>(table("NpcBase"));
    _scenes = CSV::Deserialize<entity::SceneBase>(table("SceneBase"));
  }

  void CheckFile(const Files::Path& path) {
    _path = path.native();
    // Cleared first, or a file without a scene id would have its film cameras looked up in the
    // scene of the file before.
    _scene = nullptr;
    const std::string stem = path.stem().native();
    const std::string_view scene_part =
        stem.starts_with(kTriggerPrefix) ? std::string_view(stem).substr(kTriggerPrefix.size()) : "";
    // A stem of trigger_12 gives scene 12. A name that gives no number is allowed, and its film
    // cameras then go unchecked.
    if (const Optional<int32_t> scene_id = TryParse<int32_t>(scene_part)) {
      _scene = _scenes.Find([&](const Ref<entity::SceneBase>& scene) { return scene->id == *scene_id; });
      // It concerns the whole file, so it is put at the first line.
      if (!_scene) Problem(1, "no scene of the file's id in SceneBase", *scene_id);
    }
    const Array<Trigger> triggers = ReadTriggers(Files::ReadText(path));
    // Each trigger is told its dialog as the one before it in its chain leaves it; one that follows none starts with
    // none.
    Array<bool> followed(triggers.size(), false);
    for (const Trigger& trigger : triggers) {
      if (const int after = AfterOf(triggers, trigger); after >= 0) followed[after] = true;
    }
    Array<bool> walked(triggers.size(), false);
    // The first pass starts only from triggers that follow none. What is left then lies on loops:
    // if A and B follow each other, both are marked as followed, and the second pass starts at A
    // with an empty dialog.
    for (const bool heads_only : {true, false}) {
      for (int index = 0; index < triggers.size(); ++index) {
        if (walked[index] || (heads_only && followed[index])) continue;
        Speakers speakers;
        Array<int> chain;
        // The chain, not the walked marks, ends the loop: a trigger met from two starts is checked
        // again with the other speakers, but a circle is gone round once.
        for (int at = index; at >= 0 && !chain.Contains(at); at = AfterOf(triggers, triggers[at])) {
          chain.push_back(at);
          walked[at] = true;
          speakers = Walk(triggers[at], speakers);
        }
      }
    }
  }

  /// Every problem found, one a line.
  const Array<std::string>& Problems() const { return _problems; }

 private:
  /// The index of the trigger that the client starts when this one ends, or -1.
  static int AfterOf(const Array<Trigger>& triggers, const Trigger& trigger) {
    // The first match in the file's order wins. A second trigger that follows the same one is not
    // marked as followed, and so starts a chain of its own with no speakers.
    for (int index = 0; index < triggers.size(); ++index) {
      if (Follows(triggers[index], trigger.id)) return index;
    }
    return -1;
  }

  /// Checks the trigger's actions, and gives back who stands on the dialog at its end.
  Speakers Walk(const Trigger& trigger, Speakers speakers) {
    // The speakers change as the actions go by, so each line sees the dialog as the lines above it
    // left it.
    for (const auto& [row, number] : trigger.actions) {
      const ActionCommand kind = row->ActionCommand();
      switch (kind) {
        case ActionCommand::SetNpcRes: speakers = SetUp(*row, number); break;
        case ActionCommand::NpcTalk:
          // A talk without the argument counts as 1. With 0 even the speaker goes unchecked.
          if (row->GetInt("pic", 1) != 0) CheckSpeaker(*row, number, speakers, true);
          break;
        case ActionCommand::FocusNpc:
        case ActionCommand::ShockNpc: CheckSpeaker(*row, number, speakers, false); break;
        case ActionCommand::ShowImage:
          CheckPicture(number, row->GetString("img_id"));
          speakers.clear();
          break;
        case ActionCommand::PlayEffect:
          CheckEffect(*row, number);
          speakers.clear();
          break;
        case ActionCommand::ShowUI:
          // Other uses of the action leave the speakers standing.
          if (row->HasArg("hide") || row->HasArg("show")) speakers.clear();
          break;
        // Each of these opens the dialog as a narration, or closes it, and so sends its speakers away.
        case ActionCommand::ShowText:
        case ActionCommand::Blackout:
        case ActionCommand::OldFilm:
        case ActionCommand::ChooseSex: speakers.clear(); break;
        case ActionCommand::StopEffect:
        // Unlike PlayEffect, these two leave the speakers on the dialog.
        case ActionCommand::PlayWorldEffect: CheckEffect(*row, number); break;
        case ActionCommand::SoundPlay:
        case ActionCommand::BGMPlay: CheckSound(*row, number); break;
        case ActionCommand::ObjAdd:
        case ActionCommand::ObjAdd_Pos: CheckFigure(*row, number); break;
        case ActionCommand::FilmCamera: CheckFilmCamera(*row, number); break;
        case ActionCommand::CameraAnim:
          if (!HasAsset(_tree.Find(kCameraClips), row->GetString("anim"))) {
            Problem(number, "no camera clip", row->GetString("anim"));
          }
          break;
        case ActionCommand::Invalid: Problem(number, "no action named", row->cmd); break;
        default: break;
      }
    }
    return speakers;
  }

  // Starts from an empty list, so a new set-up replaces the old speakers rather than adding to
  // them. An unknown id is reported and left out, so later lines that name it are reported too.
  Speakers SetUp(TriggerBase& row, int number) {
    Speakers speakers;
    for (const std::string_view slot : {"npc1", "npc2", "npc3"}) {
      const Optional<std::string> text = row.GetArg(slot);
      if (!text) continue;
      const Array<std::string> pieces = Split(*text, '|');
      // Only the piece before the first bar is the id: "12|3" gives 12. Text that is no number
      // gives 0, the player.
      const int32_t id = TryParse<int32_t>(pieces.empty() ? "" : pieces[0]).value_or(0);
      if (id < 0 || (id > 0 && !Speaker(id))) {
        Problem(number, "no speaker in NpcBase of the id", *text);
      } else {
        speakers.push_back(id);
      }
    }
    return speakers;
  }

  void CheckSpeaker(TriggerBase& row, int number, const Speakers& speakers, bool with_picture) {
    const int32_t id = row.GetInt("npc_id", 0);
    // A line without npc_id means 0, so it passes only if the player was set up.
    if (!speakers.Contains(id)) {
      const std::string standing = speakers.empty() ? "none" : Join(speakers, ", ");
      Problem(number, Format("{0} names a speaker whom the dialog has not set up (it holds {1}):", row.cmd, standing),
              id);
      return;
    }
    const Ref<entity::NpcBase> speaker = Speaker(id);
    // SetUp lets in other ids only with a row in the table, so a speaker without one is the
    // player, who has no picture to look up here.
    if (!with_picture || !speaker) return;
    // 1 picks the first picture and any other number the second; 0 does not get here, as Walk
    // skips it.
    const int32_t picture = row.GetInt("pic", 1) == 1 ? speaker->res_id : speaker->res_id2;
    CheckPicture(number, AtlasNameUtils::GetHeadCardImage(picture));
  }

  void CheckPicture(int number, const std::string& name) {
    if (!_tree.Has(name + ".ab")) Problem(number, "no picture", name);
  }

  void CheckEffect(TriggerBase& row, int number) {
    const std::string id = ToText(row.GetInt("res_id", 0));
    if (!HasAsset(_tree.Find(kEffects), id)) Problem(number, "no effect", id);
  }

  void CheckSound(TriggerBase& row, int number) {
    const std::string id = row.GetString("sound_id");
    const bool found =
        _tree.BundlesEndingIn(kSoundBanks).Any([&](const ContentTree::File* bank) { return HasAsset(bank, id); });
    if (!found) Problem(number, "no sound", id);
  }

  void CheckFigure(TriggerBase& row, int number) {
    const int32_t id = row.GetInt("res_id", 0);
    // This also passes a missing res_id, which reads as 0.
    if (id <= kLastPlayerFigure) return;
    const ContentTree::File* figure = _tree.Find(Format("{0}.ab", id));
    // A bundle of that number outside role/ is something else and does not count as a figure.
    if (!figure || !figure->path.starts_with("role/")) Problem(number, "no figure", id);
  }

  void CheckFilmCamera(TriggerBase& row, int number) {
    // An id without a scene was already reported by CheckFile, so its cameras add no further
    // lines.
    if (!_scene) return;
    const std::string name = row.GetString("name");
    const ContentTree::File* scene = _tree.Find(Format("{0}.ab", _scene->res_id));
    const bool found = scene && AnyOf(scene->assets, [&](const Value& asset) {
      // An asset is a list: its type, its name, then its data, where a scene keeps its root nodes.
      // An unpacked scene has no cameras, so the name is reported.
      return asset[0].ToString() == "SceneAsset" &&
             AnyOf(ItemsOf(asset[2]["roots"]), [&](const Value& root) { return HasFilmCamera(root, name, false); });
    });
    if (!found) Problem(number, Format("no film camera in the scene {0} named", _scene->res_id), name);
  }

  // A bundle that is not packed is null here and holds nothing, so callers need not test for it.
  static bool HasAsset(const ContentTree::File* bundle, std::string_view name) {
    return bundle && AnyOf(bundle->assets, [&](const Value& asset) { return asset[1].ToString() == name; });
  }

  Ref<entity::NpcBase> Speaker(int32_t id) const {
    return _speakers.Find([&](const Ref<entity::NpcBase>& row) { return row->id == id; });
  }

  template <class Name>
  void Problem(int line, std::string_view what, const Name& name) {
    std::string problem = Format("{0}:{1}: {2} {3}", _path, line, what, name);
    // A trigger walked in several chains would otherwise repeat its lines.
    if (!_problems.Contains(problem)) _problems.push_back(std::move(problem));
  }

  const ContentTree& _tree;
  Array<Ref<entity::NpcBase>> _speakers;
  Array<Ref<entity::SceneBase>> _scenes;
  std::string _path;
  Ref<entity::SceneBase> _scene;
  Array<std::string> _problems;
};

}  // namespace

void CheckStoryReferences(const Files::Path& content, const ContentTree& tree) {
  StoryCheck check(content, tree);
  // With the error code a folder that cannot be opened gives no entries instead of throwing, so
  // content without triggers passes.
  std::error_code missing_folder;
  Array<Files::Path> files;
  for (const auto& entry : std::filesystem::directory_iterator(content / "triggers", missing_folder)) {
    if (entry.path().extension() == ".csv") files.push_back(entry.path());
  }
  // The order of a directory listing is unspecified; sorting keeps the message the same from run
  // to run.
  files.Sort();
  for (const Files::Path& file : files) check.CheckFile(file);
  if (!check.Problems().empty()) throw FormatError(Join(check.Problems(), "\n"));
}

}  // namespace dravik::sandbox
