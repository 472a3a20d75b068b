// kvelo-tool pictures --out sheet.png: a contact sheet of the 27 stored
// pictures as the saver holds them, each with its name, so that anyone
// changing the art sees the whole set at once.
#include <algorithm>

#include "hosts/headless/headless_host.h"
#include "platform/files.h"
#include "saver/form1.h"
#include "saver/start_up.h"
#include "tools/kvelo_tool/arguments.h"
#include "tools/kvelo_tool/commands.h"
#include "tools/kvelo_tool/png_writer.h"

namespace kvelo {
namespace {

constexpr int kGap = 12;
constexpr int kLabel = 20;
constexpr int kSheetWidth = 1500;
constexpr TColor kSheetGround = MakeColor(48, 48, 56);
// Four times the largest picture already fills a sheet's width.
constexpr int kMaxScale = 4;

struct Entry {
  std::string name;
  const TImage* image;
};

}  // namespace

int PicturesCommand(const Arguments& args) {
  std::string out;
  int scale = 1;
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    int64_t value = 0;
    if (args[i] == "--out") {
      out = args[i + 1];
    } else if (args[i] == "--scale") {
      if (!ParseCount(args[i + 1], 1, kMaxScale, value))
        return UsageError("pictures: bad --scale '" + args[i + 1] + "' (1 to " + std::to_string(kMaxScale) + ")");
      scale = static_cast<int>(value);
    } else {
      return UsageError("pictures: unknown option '" + args[i] + "'");
    }
  }
  if (out.empty() || args.size() % 2) return UsageError("pictures: --out FILE.png is required");

  FixedClock clock({1, 1, 2001});
  RunTime run_time{{"/s"}, ExecutableDirectory(), &clock, 1};
  HeadlessHost host(1, 1);
  TApplication application(host, run_time);
  TForm1& f = *CreateKveloForms(application, SaverHosting::Standalone).Form1;
  std::vector<Entry> entries;
  for (size_t k = 0; k < f.datobr_.size(); ++k) entries.push_back({"datobr" + std::to_string(k + 1), &f.datobr_[k]});
  for (size_t k = 0; k < f.kveloobr_.size(); ++k)
    entries.push_back({"kveloobr" + std::to_string(k + 1), &f.kveloobr_[k]});
  for (size_t k = 0; k < f.lista_.size(); ++k) entries.push_back({"lista" + std::to_string(k + 1), &f.lista_[k]});

  const TFont label_font{"Arial CE", 9, 0, MakeColor(230, 230, 230)};
  const auto label_of = [](const Entry& e) {
    return e.name + "  " + std::to_string(e.image->Picture.Width()) + "x" + std::to_string(e.image->Picture.Height());
  };
  TBitmap measure;
  measure.SetSize(1, 1);
  measure.Canvas().Font = label_font;

  // Lay the pictures out in rows, left to right; a narrow picture's cell is
  // as wide as its label, so that labels do not run into the next picture.
  struct Place {
    int x, y;
  };
  std::vector<Place> places;
  int x = kGap, y = kGap, row_height = 0, width = 0;
  for (const Entry& e : entries) {
    const int w = std::max(e.image->Width() * scale, measure.Canvas().TextWidth(label_of(e)));
    const int h = e.image->Height() * scale + kLabel;
    if (x + w + kGap > kSheetWidth && x > kGap) {
      x = kGap;
      y += row_height + kGap;
      row_height = 0;
    }
    places.push_back({x, y});
    x += w + kGap;
    width = std::max(width, x);
    row_height = std::max(row_height, h);
  }
  TBitmap sheet;
  sheet.SetSize(std::max(width, 1), y + row_height + kGap);
  TCanvas& canvas = sheet.Canvas();
  canvas.Brush.Color = kSheetGround;
  canvas.FillRect({0, 0, sheet.Width(), sheet.Height()});
  canvas.Font = label_font;
  for (size_t i = 0; i < entries.size(); ++i) {
    const TBitmap& picture = entries[i].image->Picture;
    const Place p = places[i];
    canvas.StretchDraw({p.x, p.y, p.x + picture.Width() * scale, p.y + picture.Height() * scale}, picture);
    canvas.TextOut(p.x, p.y + picture.Height() * scale + 3, label_of(entries[i]));
  }
  std::string error;
  if (!WritePng(sheet, out, &error)) return OutputError("pictures: " + error);
  return 0;
}

}  // namespace kvelo
