// The dialog widgets on the headless host with block glyphs: word wrap,
// clicks that need the press and the release on the same control, focus
// that skips what cannot take it, the message box, and a few pixels of the
// grey look that tell states apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/buttons.h"
#include "platform/dialog_form.h"
#include "platform/dialog_look.h"
#include "platform/memo.h"
#include "platform/message_box.h"
#include "platform/panel.h"
#include "support/saver_rig.h"

namespace kvelo {
namespace {

using testing::BlockFont;
using testing::ScopedFontEngine;

TEST(WrapLineTest, BreaksAfterTheLastBlankThatFits) {
  // Ten pixels a character, rows of 100 pixels: ten characters.
  struct Case {
    std::string line;
    std::vector<std::string> rows;
  } cases[] = {
      {"", {""}},
      {"short line", {"short line"}},
      {"exactly10!", {"exactly10!"}},
      {"one two three four", {"one two ", "three four"}},
      {"blanks at the end   ", {"blanks at ", "the end   "}},  // trailing blanks take no room
      {"two  blanks   here ok", {"two  ", "blanks   ", "here ok"}},
      {"   abc defghij", {"   abc ", "defghij"}},  // leading blanks stay with their word
      {"     e-mail:    someone@example.org", {"     e-mai", "l:    ", "someone@ex", "ample.org"}},
      {"abcdefghijklmnopqrstuvwxyz", {"abcdefghij", "klmnopqrst", "uvwxyz"}},
      {"a abcdefghijklm", {"a ", "abcdefghij", "klm"}},
  };
  const auto width_of = [](std::string_view s) { return static_cast<int>(s.size()) * 10; };
  for (const Case& c : cases) {
    std::vector<std::string> rows;
    for (std::string_view row : WrapLine(c.line, 100, width_of)) rows.emplace_back(row);
    EXPECT_EQ(rows, c.rows) << '"' << c.line << '"';
  }
}

// A dialog of a button and a check box on a panel, and a memo beside it.
class Sheet : public TDialogForm {
 public:
  explicit Sheet(TApplication& application) : TDialogForm(application) {
    SetClientSize(200, 100);
    Memo.SetParent(*this);
    Memo.SetBounds(0, 0, 200, 50);
    Memo.Lines = {"abc"};
    Panel.SetParent(*this);
    Panel.SetBounds(0, 50, 200, 50);
    Button.SetParent(*this, &Panel);
    Button.SetBounds(10, 10, 60, 25);
    Button.Caption = "OK";
    Button.OnClick = [this] { ++clicks; };
    Box.SetParent(*this, &Panel);
    Box.SetBounds(100, 10, 90, 20);
    Box.Caption = "x";
    Box.TabOrder = 1;
  }
  void FormMouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
    if (!MouseDownOnControl(button, shift, x, y)) ++surface_presses;
  }

  TMemo Memo;
  TPanel Panel;
  TButton Button;
  TCheckBox Box;
  int clicks = 0;
  int surface_presses = 0;
};

class WidgetsTest : public ::testing::Test {
 protected:
  BlockFont font{6, 10};
  ScopedFontEngine use_font{font};
  HeadlessHost host{640, 480};
  FixedClock clock{{15, 7, 2001}};
  RunTime run_time{{}, "/nonexistent/", &clock, 1};
  TApplication app{host, run_time};
  Sheet& sheet = app.CreateForm<Sheet>();

  void Press(TPoint p, TMouseButton button = TMouseButton::mbLeft) { sheet.FormMouseDown(button, 0, p.X, p.Y); }
  void Release(TPoint p, TMouseButton button = TMouseButton::mbLeft) { sheet.FormMouseUp(button, 0, p.X, p.Y); }
};

TEST_F(WidgetsTest, AClickNeedsThePressAndTheReleaseOnTheSameControl) {
  const TPoint button{40, 72}, box{150, 70}, panel{190, 95}, elsewhere{5, 5};
  struct Case {
    const char* what;
    TPoint press, move, release;
    TMouseButton mouse;
    int clicks;
    bool ticked;
  } cases[] = {
      {"on the button", button, button, button, TMouseButton::mbLeft, 1, false},
      {"dragged off the button", button, panel, panel, TMouseButton::mbLeft, 0, false},
      {"off and back onto the button", button, panel, button, TMouseButton::mbLeft, 1, false},
      {"released on the button only", panel, button, button, TMouseButton::mbLeft, 0, false},
      {"right button", button, button, button, TMouseButton::mbRight, 0, false},
      {"on the check box", box, box, box, TMouseButton::mbLeft, 0, true},
      {"from the check box to the button", box, button, button, TMouseButton::mbLeft, 0, false},
      {"pressed on the memo", elsewhere, elsewhere, button, TMouseButton::mbLeft, 0, false},
  };
  for (const Case& c : cases) {
    sheet.clicks = 0;
    sheet.Box.Checked = false;
    Press(c.press, c.mouse);
    sheet.FormMouseMove(0, c.move.X, c.move.Y);
    Release(c.release, c.mouse);
    EXPECT_EQ(sheet.clicks, c.clicks) << c.what;
    EXPECT_EQ(sheet.Box.Checked, c.ticked) << c.what;
  }
}

TEST_F(WidgetsTest, DisabledControlsLetPressesThroughAndHiddenOnesAreNotThere) {
  const TPoint on_memo{100, 20}, on_button{40, 72};
  Press(on_memo);
  EXPECT_EQ(sheet.surface_presses, 0);  // the memo took it
  sheet.Memo.Enabled = false;
  Press(on_memo);
  EXPECT_EQ(sheet.surface_presses, 1);
  sheet.Panel.Enabled = false;  // the button with it
  Press(on_button);
  EXPECT_EQ(sheet.surface_presses, 2);
  sheet.Panel.Enabled = true;
  sheet.Button.Visible = false;
  Press(on_button);
  Release(on_button);
  EXPECT_EQ(sheet.surface_presses, 2);  // the panel under it took it
  EXPECT_EQ(sheet.clicks, 0);
}

TEST_F(WidgetsTest, FocusGoesOnlyToControlsThatCanTakeIt) {
  struct Case {
    const char* what;
    bool memo_enabled, button_visible, box_enabled;
    std::vector<TControl*> order;
  } cases[] = {
      {"all", true, true, true, {&sheet.Memo, &sheet.Button, &sheet.Box}},
      {"memo disabled", false, true, true, {&sheet.Button, &sheet.Box}},
      {"button hidden", false, false, true, {&sheet.Box}},
      {"box disabled too", false, false, false, {}},
  };
  for (const Case& c : cases) {
    sheet.Memo.Enabled = c.memo_enabled;
    sheet.Button.Visible = c.button_visible;
    sheet.Box.Enabled = c.box_enabled;
    EXPECT_EQ(sheet.TabList(), c.order) << c.what;
  }
  // Tab round the list forwards, Shift-Tab backwards, from whatever has it.
  sheet.Memo.Enabled = false;
  sheet.Button.Visible = true;
  sheet.Box.Enabled = true;
  sheet.Show();
  EXPECT_EQ(sheet.ActiveControl(), &sheet.Button);
  const std::vector<std::pair<TShiftState, TControl*>> keys = {
      {0, &sheet.Box}, {0, &sheet.Button}, {ssShift, &sheet.Box}, {ssShift, &sheet.Button}};
  for (const auto& [shift, expected] : keys) {
    sheet.FormKeyDown(VK_TAB, shift);
    EXPECT_EQ(sheet.ActiveControl(), expected);
  }
  // A click moves the focus to what was clicked.
  Press({150, 70});
  Release({150, 70});
  EXPECT_EQ(sheet.ActiveControl(), &sheet.Box);
}

TEST_F(WidgetsTest, GreyLookTellsTheStatesApart) {
  sheet.Show();
  const TBitmap& s = sheet.Surface;
  ASSERT_EQ(s.Width(), 200);
  // The panel's raised bevel: light above and to the left, shadow below and right.
  EXPECT_EQ(s.Pixel(100, 50), clBtnHighlight);
  EXPECT_EQ(s.Pixel(0, 75), clBtnHighlight);
  EXPECT_EQ(s.Pixel(100, 99), clBtnShadow);
  EXPECT_EQ(s.Pixel(199, 75), clBtnShadow);
  // The tick: the middle of the check box's square is ink only when ticked.
  const TPoint tick{100 + 1 + 1 + 3, 50 + 10 + 3 + 1 + 6};
  EXPECT_EQ(s.Pixel(tick.X, tick.Y), clWindow);
  sheet.Box.SetFocus();
  sheet.FormKeyDown(VK_SPACE, 0);
  ASSERT_TRUE(sheet.Box.Checked);
  EXPECT_EQ(s.Pixel(tick.X, tick.Y), clWindowFrame);
  // Memo text: black glyphs while enabled, grey ones when disabled.
  const TPoint glyph{2 + 2 + 1, 2 + 1 + 1};
  EXPECT_EQ(s.Pixel(glyph.X, glyph.Y), clWindowText);
  sheet.Memo.Enabled = false;
  sheet.Repaint();
  EXPECT_EQ(s.Pixel(glyph.X, glyph.Y), clGrayText);
}

TEST_F(WidgetsTest, MessageBoxShowsAllItsTextAndEndsOnItsKeys) {
  const std::string text = "Neexistuje kveloscr.dt0\ndruhy radek textu, delsi nez prvni";
  struct Case {
    uint16_t key;
    int result;
  } cases[] = {{VK_RETURN, 1}, {VK_SPACE, 1}, {VK_ESCAPE, 2}};
  for (const Case& c : cases) {
    int shown = 0, result = 0;
    host.OnModal = [&](TForm& form) {
      auto* box = dynamic_cast<TMessageForm*>(&form);
      ASSERT_NE(box, nullptr);
      ++shown;
      EXPECT_EQ(box->Caption, "Kvelo");
      EXPECT_EQ(box->Text, text);
      EXPECT_EQ(box->ActiveControl(), &box->OkButton);
      EXPECT_EQ(box->Position, TPosition::poScreenCenter);
      // Every glyph of both lines is on the surface, above the button.
      const TBitmap& s = box->Surface;
      long ink = 0;
      for (int y = 0; y < box->OkButton.Top; ++y)
        for (int x = 0; x < s.Width(); ++x) ink += s.Pixel(x, y) == clWindowText;
      long glyphs = 0;
      for (char ch : text) glyphs += ch != ' ' && ch != '\n';
      EXPECT_EQ(ink, glyphs * 6 * 10);
      box->FormKeyDown(c.key, 0);
      result = box->ModalResult;
    };
    ShowMessageBox(app, "Kvelo", text);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(result, c.result) << c.key;
  }
}

TEST_F(WidgetsTest, MessageBoxOkButtonClicksWithTheMouse) {
  int result = 0;
  host.OnModal = [&](TForm& form) {
    auto& box = dynamic_cast<TMessageForm&>(form);
    const TPoint centre{box.OkButton.Left + box.OkButton.Width / 2, box.OkButton.Top + box.OkButton.Height / 2};
    box.FormMouseDown(TMouseButton::mbLeft, 0, centre.X, centre.Y);
    box.FormMouseUp(TMouseButton::mbLeft, 0, centre.X, centre.Y);
    result = box.ModalResult;
  };
  ShowMessageBox(app, "Kvelo", "text");
  EXPECT_EQ(result, 1);
}

}  // namespace
}  // namespace kvelo
