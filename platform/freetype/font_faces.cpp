// Face lookup through fontconfig. fontconfig answers every query with some
// font, so the family it names is checked against those that share the
// Windows face's widths; anything else would break verse lines elsewhere.
#include "platform/freetype/font_faces.h"

#include <fontconfig/fontconfig.h>

namespace kvelo {
namespace {

constexpr std::string_view kCharsetSuffix = " CE";

bool SameFamily(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FcToLower(static_cast<unsigned char>(a[i])) != FcToLower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

FaceRule FaceRuleFor(std::string_view face_name) {
  std::string_view family = face_name;
  if (family.size() > kCharsetSuffix.size() && family.ends_with(kCharsetSuffix))
    family.remove_suffix(kCharsetSuffix.size());

  // The Windows core faces and the clones drawn to their widths.
  if (SameFamily(family, "Times New Roman")) return {"Times New Roman", {"Liberation Serif", "Tinos"}, false, "serif"};
  if (SameFamily(family, "Arial")) return {"Arial", {"Liberation Sans", "Arimo"}, false, "sans-serif"};
  if (SameFamily(family, "Courier New")) return {"Courier New", {"Liberation Mono", "Cousine"}, false, "monospace"};
  // Windows' own dialog face has no outline counterpart; any plain sans serves.
  if (SameFamily(family, "System")) return {"sans-serif", {}, true, "sans-serif"};
  return {std::string(family), {}, false, "sans-serif"};
}

bool FaceRule::Accepts(std::string_view found) const {
  if (AnyFamily || SameFamily(found, Family)) return true;
  for (std::string_view clone : Clones)
    if (!clone.empty() && SameFamily(found, clone)) return true;
  return false;
}

FaceFinder::~FaceFinder() {
  if (config_) FcConfigDestroy(config_);
}

FaceChoice FaceFinder::Find(std::string_view face_name, TFontStyles style) {
  if (!config_) config_ = FcInitLoadConfigAndFonts();
  const FaceRule rule = FaceRuleFor(face_name);
  FaceChoice choice;
  choice.Wanted = rule.Family;
  if (Match(rule.Family, style, &rule, choice)) return choice;
  choice.Substituted = true;
  Match(rule.Generic, style, nullptr, choice);
  return choice;
}

// Asks for `family` in Czech with the style's weight and slant; true when the
// answer is one of the rule's accepted families (any answer without a rule).
bool FaceFinder::Match(std::string_view family, TFontStyles style, const FaceRule* rule, FaceChoice& choice) {
  if (!config_) return false;
  FcPattern* pattern = FcPatternCreate();
  const std::string family_text(family);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family_text.c_str()));
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("cs"));
  FcPatternAddInteger(pattern, FC_WEIGHT, (style & fsBold) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, (style & fsItalic) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config_, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config_, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return false;

  FcChar8* file = nullptr;
  FcChar8* name = nullptr;
  std::string found;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
    for (int i = 0; found.empty() && FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
      if (!rule || rule->Accepts(reinterpret_cast<const char*>(name))) found = reinterpret_cast<const char*>(name);
  // A clone without Czech letters would show boxes; the generic one has them.
  FcLangSet* langs = nullptr;
  if (!found.empty() && rule && !rule->AnyFamily && FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
      FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("cs")) == FcLangDifferentLang)
    found.clear();

  const bool accepted = !found.empty();
  if (accepted) {
    int index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    choice.Family = found;
    choice.File = reinterpret_cast<const char*>(file);
    choice.Index = index;
  }
  FcPatternDestroy(match);
  return accepted;
}

}  // namespace kvelo
