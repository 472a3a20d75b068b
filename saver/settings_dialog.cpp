#include "saver/settings_dialog.h"

#include "platform/application.h"
#include "platform/message_box.h"
#include "saver/form1.h"
#include "verses/verse_file.h"
#include "verses/verse_file_location.h"
#include "verses/verse_file_switch.h"

namespace kvelo {
namespace {

// The layout is designed at 120 pixels per inch.
constexpr int kDesignedPixelsPerInch = 120;
constexpr int kDesignedFontHeight = 16;
constexpr const char* kMessageCaption = "Kvelo";

VerseFilePlaces VerseFilePlacesOf(const RunTime& rt) {
  return {rt.UserConfigDirectory, rt.SharedConfigDirectory, rt.ProgramDirectory};
}

}  // namespace

std::vector<std::string> AboutText() {
  return {"",
          Utf8ToCp1250("Kvelo 1.7 – šetřič obrazovky s denním veršem z Písma"),
          "",
          "",
          "     e-mail:    kvelo@example.org",
          "",
          ""};
}

std::string CreditLine() { return Utf8ToCp1250("Program napsali autoři projektu Kvelo, 2001"); }

std::string ContactLine() { return Utf8ToCp1250("    Vzorná 3, Brno     kvelo@example.org"); }

TForm2::TForm2(TApplication& application, TForm1& form1) : TDialogForm(application), Form1(form1) {
  Caption = ShortString::FromUtf8("Nastavení");
  BorderStyle = TBorderStyle::bsDialog;
  Position = TPosition::poScreenCenter;
  SetClientSize(728, 480);
  SetFontHeight(kDesignedFontHeight);

  Memo1.SetParent(*this);
  Memo1.Visible = false;
  Memo1.WordWrap = false;
  Memo1.TabOrder = 2;
  Panel1.SetParent(*this);
  Panel1.SetBounds(0, 400, 728, 80);
  Panel1.Align = TAlign::alBottom;
  Panel1.TabOrder = 0;
  Button1.SetParent(*this, &Panel1);
  Button1.SetBounds(210, 40, 81, 31);
  Button1.Caption = "OK";
  Button1.Default = true;
  Button1.TabOrder = 0;
  Button1.OnClick = [this] { Button1Click(); };
  CheckBox1.SetParent(*this, &Panel1);
  CheckBox1.SetBounds(20, 10, 291, 21);
  CheckBox1.Caption = ShortString::FromUtf8("číst verše z externího souboru");
  CheckBox1.TabOrder = 1;
  Memonastav.SetParent(*this);
  Memonastav.SetBounds(210, 10, 321, 141);
  Memonastav.Enabled = false;
  Memonastav.WordWrap = true;
  Memonastav.Lines = AboutText();
  Memonastav.TabOrder = 1;
  MemoPos.SetParent(*this);
  MemoVel.SetParent(*this);
  MemoVan.SetParent(*this);
  int order = 3;
  for (TMemo* list : {&MemoPos, &MemoVel, &MemoVan}) {
    list->Visible = false;
    list->WordWrap = false;
    list->TabOrder = order++;
  }
  LoadVerseList(Memo1, VerseList::General);
  LoadVerseList(MemoPos, VerseList::Lent);
  LoadVerseList(MemoVel, VerseList::EasterSeason);
  LoadVerseList(MemoVan, VerseList::ChristmasSeason);

  ScaleBy(application.Host.ScreenPixelsPerInch(), kDesignedPixelsPerInch);
}

TForm2::~TForm2() = default;

void TForm2::FormCreate() {
  // The window's size as designed at 96 pixels per inch, grown with the
  // screen like its controls, so that at 200 % all of it is twice as large.
  const int ppi = Application.Host.ScreenPixelsPerInch();
  Width = MulDiv(350, ppi, 96);
  Height = MulDiv(250, ppi, 96);
  Memonastav.Align = TAlign::alClient;
  Realign();
  const VerseFileLocation location = FindVerseFile(VerseFilePlacesOf(Application.Rt));
  Form1.VerseFilePath = location.ReadPath();
  if (location.IsOn()) {
    CheckBox1.Checked = true;
    Form1.UseVerseFile = true;
  }
}

void TForm2::FormMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (MouseDownOnControl(button, shift, x, y)) return;
  if ((shift & ssShift) == 0 || !CreditsPending) return;
  CreditsPending = false;
  Memonastav.Lines.push_back(CreditLine());
  Memonastav.Lines.push_back(ContactLine());
  Repaint();
}

void TForm2::Button1Click() {
  const RunTime& rt = Application.Rt;
  const VerseFileSwitch outcome = SwitchVerseFile(CheckBox1.Checked, VerseFilePlacesOf(rt));
  if (!outcome.Message.empty()) ShowMessageBox(Application, kMessageCaption, Utf8ToCp1250(outcome.Message));
  if (outcome.Done) {
    Close();
    return;
  }
  // The box shows again what the saver would do now.
  CheckBox1.Checked = FindVerseFile(VerseFilePlacesOf(rt)).IsOn();
  Repaint();
}

const TMemo& TForm2::VerseMemo(VerseList list) const {
  switch (list) {
    case VerseList::General: return Memo1;
    case VerseList::Lent: return MemoPos;
    case VerseList::EasterSeason: return MemoVel;
    case VerseList::ChristmasSeason: return MemoVan;
  }
  return Memo1;
}

}  // namespace kvelo
