/*
 * Loads the language files and answers lookups by key and by error id. Callbacks of the loader
 * fill a `ParsedFiles`, and once all files are in, `LoadFiles` merges it into the tables and hands
 * the UI's texts on. A key is sought in the loaded table, then among the client's own texts, and
 * at last shown in braces; an error id has no middle step.
 */
#include "resource/lang/localization_manager.h"

#include "core/task/task.h"
#include "data/text/text_parser.h"
#include "platform/json/json.h"
#include "resource/lang/client_texts.h"
#include "resource/loading/parsing/data_loader.h"
#include "ui/framework/ui_res_pool.h"

namespace dravik {
namespace {

/// What the parse thread makes of the language files. The tables take it over on the main thread.
struct ParsedFiles : Object {
  // Chooses the reader by file name and ignores other names, so a file added to one of the `Init`
  // lists needs a branch here.
  void Parse(const Ref<DownloadItem2>& item) {
    const std::string name = item->FileName();
    if (name == "base_lang.txt" || name == "lang.txt") {
      TextParser::ParseIni(item->Text(), texts);
    } else if (name == "error.txt") {
      ParseErrorData(item->Text());
    } else if (name == "game_ui.txt") {
      // The result is dropped on purpose: the call makes the decoding happen here and not later on
      // the main thread.
      item->Text();
      ui_texts = item;
    }
  }

  void ParseErrorData(const std::string& text) {
    const ValueList rows = Json::TryRead(text).AsList();
    if (!rows) return Log::LogError("ParseErrorData, errList is null! str:{0}", text);
    // A row holds id, message and type. ["12", "Need {0}", "1"] becomes error 12 of type 1; a row
    // whose id or type is not a number is skipped.
    for (const Value& row : rows) {
      const Optional<int32_t> id = TryParse<int32_t>(row[0].ToString());
      const Optional<int32_t> type = TryParse<int32_t>(row[2].ToString());
      if (id && type) errors.push_back({*id, row[1].ToString(), *type});
    }
  }

  StringDict texts;
  Array<ErrorUnit> errors;
  /// Decoded, for the UI's own table.
  Ref<DownloadItem2> ui_texts;
};

std::string InBraces(const FormatArg& id) { return "{" + ToText(id) + "}"; }

}  // namespace

Routine LocalizationManager::InitShareLang() { return LoadFiles({"base_lang.txt"}); }

Routine LocalizationManager::InitPrivateLang() { return LoadFiles({"lang.txt", "game_ui.txt", "error.txt"}); }

Routine LocalizationManager::LoadFiles(Array<std::string> names) {
  const Ref<DataLoader> loader = DataLoader::ForUser(std::string(USER));
  // Registered before the first item is added, so no item is held without its release being
  // arranged.
  Task::SetLeave([loader] { loader->ReleaseAllItems(USER); });
  const Ref<ParsedFiles> parsed = New<ParsedFiles>();
  for (const std::string& name : names) {
    loader->Add(name, [parsed](const Ref<DownloadItem2>& item) { parsed->Parse(item); }, true);
  }
  // `parsed` may still be written to until this wait ends, so nothing reads it earlier.
  co_yield Task::Call(loader->WaitAll());

  AddTexts(parsed->texts);
  AddErrors(parsed->errors);
  if (parsed->ui_texts) UIResPool::instance->ParseLang(parsed->ui_texts);
}

void LocalizationManager::AddTexts(const StringDict& texts) { StringDictUtils::Merge(_dict, texts); }

void LocalizationManager::AddErrors(const Array<ErrorUnit>& errors) {
  for (const ErrorUnit& error : errors) {
    // This also settles repeats within one batch: of two rows with id 5, the first stays.
    if (!Contains(error.errcode)) _error.Add(error.errcode, error);
  }
}

std::string LocalizationManager::GetString(std::string_view id) const {
  const std::string* text = _dict.Find(id);
  if (text) return *text;
  const std::string_view own = ClientTexts::Find(id);
  // An empty result means an unknown key, whereas an empty text in the loaded table is returned as
  // it is.
  return own.empty() ? InBraces(id) : std::string(own);
}

std::string LocalizationManager::GetString(std::string_view id, std::span<const FormatArg> args) const {
  const std::string* text = _dict.Find(id);
  if (text) return FormatList(*text, args);
  const std::string_view own = ClientTexts::Find(id);
  // The braces are not run through the formatter, which would take them for a placeholder.
  return own.empty() ? InBraces(id) : FormatList(own, args);
}

void LocalizationManager::AppendString(std::string& out, std::string_view id, std::span<const FormatArg> args) const {
  if (const std::string* text = _dict.Find(id)) return AppendFormatList(out, *text, args);
  const std::string_view own = ClientTexts::Find(id);
  if (own.empty()) out += InBraces(id);
  else AppendFormatList(out, own, args);
}

std::string LocalizationManager::GetError(int32_t id) const {
  const ErrorUnit* error = _error.Find(id);
  return error ? error->msg : InBraces(id);
}

std::string LocalizationManager::GetError(int32_t id, std::span<const FormatArg> args) const {
  const ErrorUnit* error = _error.Find(id);
  return error ? FormatList(error->msg, args) : InBraces(id);
}

Array<std::string> LocalizationManager::FilterId(std::string_view prefix) const {
  Array<std::string> ids;
  // Searches the loaded table alone; the client's own texts are not among the results.
  for (const auto& [id, text] : _dict) {
    if (id.starts_with(prefix)) ids.push_back(id);
  }
  return ids;
}

}  // namespace dravik
