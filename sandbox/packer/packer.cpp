/*
 * Packs a content folder in a fixed order: first the tables, then the Lua recipes, then checks
 * over the whole, and at last the writing. The functions defined here are what recipes call to
 * read sources, encode them and emit files, and all files meet in one `ContentTree`. Since `Write`
 * comes last, a mistake found earlier leaves the packed files alone; only the cache folder is
 * written while recipes run.
 */
#include "sandbox/packer/packer.h"

#include "data/db/db.h"
#include "platform/bundle/bundle_writer.h"
#include "platform/bundle/field_reader.h"
#include "platform/render/textures/texture.h"
#include "sandbox/packer/content_tree.h"
#include "sandbox/packer/layout_compiler.h"
#include "sandbox/packer/recipe_runner.h"
#include "sandbox/packer/story_references.h"
#include "sandbox/packer/svg.h"
#include "util/bytes/zip_utils.h"

namespace dravik::sandbox {
namespace {

using Arguments = const Array<Value>&;

/// The files below a folder that have the extension, as sorted paths from `base`.
Array<std::string> ListFiles(const Files::Path& base, std::string_view folder, std::string_view extension) {
  Array<std::string> paths;
  // A content folder without this subfolder gives an empty list, not an error.
  std::error_code missing_folder;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(base / folder, missing_folder)) {
    if (entry.path().extension() == extension) paths.push_back(entry.path().lexically_relative(base));
  }
  // A directory walk has no fixed order. Sorting makes recipes run, and their files get added, in
  // the same order each time.
  paths.Sort();
  return paths;
}

void CheckColumns(const DB::TableInfo& table, std::string_view text) {
  constexpr int kHeaderLine = 1;
  const Array<std::string> lines = SplitAny(text, "\r\n", EmptyPieces::kDrop);
  if (!lines.HasIndex(kHeaderLine)) throw FormatError("there is no header line");
  for (const std::string& column : Split(lines[kHeaderLine], ',')) {
    // A column may carry a suffix: "id__x" is looked up as "id". Without "__" the whole name is
    // kept, because `find` then gives `npos`.
    const std::string name = column.substr(0, column.find("__"));
    if (name != "world_area_id" && !table.row_type().FindField(name)) throw FormatError("unknown column " + name);
  }
}

std::string HeaderOnlyTable(const DB::TableInfo& table) {
  return Format("{0}\n{1}\n", table.name,
                Join(table.row_type().Fields() | std::views::transform(&FieldInfo::name), ","));
}

void PackTables(const Files::Path& content, ContentTree& tree) {
  for (const DB::TableInfo& table : DB::Tables()) {
    const Files::Path sample = content / "tables" / table.FileName();
    // A table without a sample is still packed, with its header and no rows.
    const std::string text = Files::Exists(sample) ? Files::ReadText(sample) : HeaderOnlyTable(table);
    ReadingAt(sample.native() + ":2", [&] { CheckColumns(table, text); });
    tree.Add({Place::server_private, "data/csv/" + table.FileName(), ToBytes(text), sample});
  }
  for (const Files::Path sample : ListFiles(content, "tables", ".csv")) {
    // Each known table has just been added under its file name, so a sample that is not found
    // belongs to no table, for instance because its name is misspelt.
    if (!tree.Has(sample.filename().native())) throw FormatError((content / sample).native() + ":1: no such table");
  }
}

void DefineOutput(RecipeRunner& runner, ContentTree& tree) {
  const auto emit = [&](Arguments args, Bytes content, bool is_bundle, ValueList assets) {
    // `private` is a C++ keyword and cannot name an enum value, so the recipes' word for it is
    // matched by hand.
    const Optional<Place> place = args[0] == "private" ? Place::server_private : ParseEnum<Place>(args[0].Text());
    if (!place) throw FormatError("a file goes to \"package\", \"shared\" or \"private\"");
    tree.Add({*place, args[1].Text(), std::move(content), runner.Origin(), is_bundle, std::move(assets)});
    return Value();
  };
  // Arguments are the place, the path and the text. `emit` is copied into the stored functions, as
  // it ends with this call, but it refers to the runner and the tree, which must outlive every
  // recipe run.
  runner.Define("file", [emit](Arguments args) { return emit(args, ToBytes(args[2].Text()), false, nullptr); });
  runner.Define("bundle", [emit](Arguments args) {
    BundleWriter writer;
    const ValueList assets = ItemsOf(args[2]);
    // A recipe lists an asset as kind, name and description, while the writer takes the name
    // first.
    for (const Value& asset : assets) writer.Add(asset[1].Text(), asset[0].Text(), asset[2]);
    return emit(args, writer.Finish(), true, assets);
  });
}

void DefineSources(RecipeRunner& runner, const Files::Path& content) {
  runner.Define("path", [content](Arguments args) { return (content / args[0].Text()).native(); });
  runner.Define("read", [content](Arguments args) { return Files::ReadText(content / args[0].Text()); });
  runner.Define("list", [content](Arguments args) {
    const Array<std::string> paths = ListFiles(content, args[0].Text(), args[1].Text());
    return ValueList(Array<Value>(paths.begin(), paths.end()));
  });
}

void DefineEncoders(RecipeRunner& runner) {
  // Lua strings can hold any bytes, so compressed data travels as text.
  runner.Define("gzip", [](Arguments args) { return Value(AsText(ZipUtils::Compress(AsBytes(args[0].Text())))); });
  runner.Define("emoji", [](Arguments args) { return Value(EmojiAddress(args[0].Text())); });
  runner.Define("ui_tree", [](Arguments args) {
    Array<std::string> atlases;
    for (const Value& atlas : ItemsOf(args[2])) atlases.push_back(atlas.Text());
    return Value(AsText(CompileLayout(args[0].Text(), args[1], atlases)));
  });
  // Draws each sprite's SVG at its own size, pastes it at its place on a sheet of the given width
  // and height, and returns only the sheet's deflated pixels.
  runner.Define("pixels", [](Arguments args) {
    Picture sheet(args[0].To<int32_t>(), args[1].To<int32_t>());
    for (const Value& sprite : ItemsOf(args[2])) {
      const auto number = [&](std::string_view key) { return sprite[key].To<int32_t>(); };
      ReadingAt(sprite["name"].ToString(), [&] {
        const Picture picture = RasterizeSvg(sprite["svg"].Text(), number("width"), number("height"));
        PasteWithMargin(sheet, picture, number("x"), number("y"));
      });
    }
    return ImageTexture::Describe(sheet)["deflated"];
  });
}

/// Slow results are kept between runs, under a digest of everything they were made from.
void DefineCache(RecipeRunner& runner, const Files::Path& folder) {
  const auto path_of = [folder](const Value& key) {
    // A key of 300 bytes gives 16 hex digits and "-300", so keys of different lengths never share
    // a file.
    return folder / Format("{0:x16}-{1}", std::hash<std::string>()(key.Text()), key.Text().size());
  };
  runner.Define("recall", [path_of](Arguments args) {
    // A miss gives nil and `remember` returns what it stored, so a recipe can write `recall(key)
    // or remember(key, value)`.
    return Files::Exists(path_of(args[0])) ? Value(Files::ReadText(path_of(args[0]))) : Value();
  });
  runner.Define("remember", [path_of](Arguments args) {
    Files::Write(path_of(args[0]), args[1].Text());
    return args[1];
  });
}

}  // namespace

int Pack(const Files::Path& content, const Files::Path& output) {
  ContentTree tree;
  PackTables(content, tree);

  RecipeRunner runner(content);
  // The functions must be defined before the first recipe runs, since recipes call them as they
  // go.
  DefineOutput(runner, tree);
  DefineSources(runner, content);
  DefineEncoders(runner);
  DefineCache(runner, output / "packer_cache");
  for (const std::string& recipe : ListFiles(content, "recipes", ".lua")) runner.Run(content / recipe);

  // Both checks wait for the last recipe, because a file may refer to one that a later recipe
  // adds.
  CheckStoryReferences(content, tree);
  tree.VerifyBundles();
  return tree.Write(output);
}

}  // namespace dravik::sandbox
