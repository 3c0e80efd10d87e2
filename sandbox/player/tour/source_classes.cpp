/*
 * Finds C++ classes by matching patterns over source text. SourceClasses walks a folder, blanks
 * comments and literals in each header and source, then matches class heads and splits their base
 * lists into bare names. DerivedFrom works on that list alone and compares unqualified names,
 * whatever their namespaces.
 */
#include "sandbox/player/tour/source_classes.h"

#include "util/text/regex.h"

namespace dravik {
namespace {

/// Blanks comments and literals, so that what they say is not read as code.
std::string WithoutComments(std::string_view text) {
  // The leftmost match wins, so a // inside a string goes with the string. The space keeps the
  // words on either side apart.
  static const Regex kNoise(R"(//[^\n]*|/\*[\s\S]*?\*/|"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*')");
  return kNoise.Replace(text, " ");
}

/// "public Probe<MyPanel2>, private fight::Unit" gives "Probe" and "Unit".
Array<std::string> BaseNames(std::string_view list) {
  static const Regex kBase(R"((?:^|,)\s*(?:(?:public|protected|private|virtual)\s+)*(?:\w+::)*(\w+))");
  // Recurses into nested brackets: Probe<Map<A, B>> shrinks to Probe, and the comma inside starts
  // no base.
  static const Regex kArguments(R"(<(?:[^<>]|(?R))*>)");
  Array<std::string> names;
  const std::string outer = kArguments.Replace(list, "");
  for (const auto& match : kBase.FindAll(outer)) names.emplace_back(match.groups[1]);
  return names;
}

}  // namespace

Files::Path SourceFolder() { return Files::ProgramFolder().parent_path().parent_path(); }

Array<SourceClass> SourceClasses(std::string_view folder) {
  // A definition's head, up to its brace; not "class Outer::Inner", which is defined where its outer class is.
  static const Regex kHead(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::(?!:)\s*([^{};()]*))?\{)");
  Array<SourceClass> classes;
  const Files::Path root = SourceFolder();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
    const Files::Path& path = entry.path();
    if (path.extension() != ".h" && path.extension() != ".cpp") continue;
    const std::string code = WithoutComments(Files::ReadText(path));
    for (const auto& head : kHead.FindAll(code)) {
      classes.push_back(
          {std::string(head.groups[1]), path.lexically_relative(root).generic_string(), BaseNames(head.groups[2])});
    }
  }
  // Directory iteration has no specified order.
  classes.Sort([](const SourceClass& a, const SourceClass& b) { return a.file < b.file; });
  return classes;
}

Array<SourceClass> DerivedFrom(const Array<SourceClass>& classes, std::string_view base) {
  std::set<std::string, std::less<>> found{std::string(base)};
  Array<SourceClass> derived;
  // Repeats until a pass adds nothing, as a class may be listed before its base: with C : B ahead
  // of B : base, the first pass takes B, the second C, and the third ends the loop.
  for (bool grew = true; grew;) {
    grew = false;
    for (const SourceClass& candidate : classes) {
      // Keeps a repeated name to its first entry, and base itself out of the result.
      if (found.contains(candidate.name)) continue;
      if (std::ranges::none_of(candidate.bases, [&](const std::string& name) { return found.contains(name); }))
        continue;
      found.insert(candidate.name);
      derived.push_back(candidate);
      grew = true;
    }
  }
  return derived;
}

}  // namespace dravik
