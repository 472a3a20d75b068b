// Finding a font file for a face name the way a Central European Windows
// would: "Times New Roman CE" is Times New Roman with the Central European
// character set, served here by it or by a metric-compatible clone, so that
// text wraps where it would on Windows.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/font_engine.h"

struct _FcConfig;  // NOLINT(bugprone-reserved-identifier): fontconfig's own name for FcConfig

namespace kvelo {

// What a face name stands for: the family to ask for, the clones drawn to its
// widths, and the generic family to fall back to when none is installed.
struct FaceRule {
  std::string Family;
  std::array<std::string_view, 2> Clones;
  bool AnyFamily = false;  // no outline font has the face; whatever answers will do
  std::string_view Generic = "sans-serif";
  bool Accepts(std::string_view family) const;
};
FaceRule FaceRuleFor(std::string_view face_name);

struct FaceChoice {
  std::string Family;  // family of the file chosen; empty when there is none
  std::string File;
  int Index = 0;             // face within the file
  bool Substituted = false;  // no accepted family was installed; a generic one stands in
  std::string Wanted;        // the family that was asked for
};

// One fontconfig configuration, loaded on first use.
class FaceFinder {
 public:
  FaceFinder() = default;
  FaceFinder(const FaceFinder&) = delete;
  FaceFinder& operator=(const FaceFinder&) = delete;
  ~FaceFinder();

  // Only bold and italic of the style select a face; the rest is drawing.
  FaceChoice Find(std::string_view face_name, TFontStyles style);

 private:
  bool Match(std::string_view family, TFontStyles style, const FaceRule* rule, FaceChoice& choice);

  _FcConfig* config_ = nullptr;
};

}  // namespace kvelo
