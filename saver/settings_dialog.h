// TForm2, the settings dialog: an about text and one check box that switches
// between the built-in verse lists and the user's verse file, by renaming
// the file between "kveloscr.dat" (read) and "kveloscr.dt0" (not read). It
// also holds the four hidden verse lists, so it is created in both modes.
#pragma once
#include <string>
#include <vector>

#include "platform/buttons.h"
#include "platform/dialog_form.h"
#include "platform/memo.h"
#include "platform/panel.h"
#include "verses/verse_lists.h"

namespace kvelo {

class TForm1;

// The about text, and the two lines a Shift-click adds to it (Windows-1250).
std::vector<std::string> AboutText();
std::string CreditLine();
std::string ContactLine();

class TForm2 : public TDialogForm {
 public:
  TForm2(TApplication& application, TForm1& form1);
  ~TForm2() override;

  // Components, in creation order.
  TMemo Memo1;      // general list, hidden
  TPanel Panel1;    // along the bottom, holds the two controls below
  TButton Button1;  // "OK"
  TCheckBox CheckBox1;
  TMemo Memonastav;  // the about text, disabled so presses reach the dialog
  TMemo MemoPos;     // Lent, hidden
  TMemo MemoVel;     // Easter season, hidden
  TMemo MemoVan;     // Christmas season, hidden

  TForm1& Form1;
  bool CreditsPending = true;  // the credit lines are still to be added (once a run)

  void FormCreate() override;
  // Presses over the dialog's own surface (the about text lets them through).
  void FormMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void Button1Click();

  const TMemo& VerseMemo(VerseList list) const;
};

}  // namespace kvelo
