; Kvelo's Windows installer, kvelo-VERSION-setup.exe, for the user who runs
; it or for every user of the computer:
;   for me (no administrator rights needed): kvelo.scr and its uninstaller
;     in %LOCALAPPDATA%\Programs\Kvelo, the installed-programs entry in HKCU;
;   for everyone (as an administrator): kvelo.scr in the system folder,
;     where every user's Control Panel lists it, the uninstaller in Program
;     Files\Kvelo, the entry in HKLM.
; Either way Kvelo becomes the screen saver of the account that installs it.
; A page asks which (administrators only: others can only install for
; themselves); a silent install (/S) takes /CURRENTUSER or /ALLUSERS, and
; without either installs for everyone when it may. Built by the `installer`
; target of the Windows build (cmake/win32.cmake), which defines
; KVELO_VERSION, KVELO_SCR, KVELO_ICON and KVELO_OUTFILE. UTF-8 source.

Unicode true
; A 64-bit installer, like the saver: $SYSDIR is the real C:\Windows\System32
; and HKLM\Software the 64-bit view. A 32-bit one would have its writes there
; redirected by WOW64 to SysWOW64 and Software\WOW6432Node, where the
; Control Panel never looks for a 64-bit screen saver.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

; An administrator is asked to elevate (and may then choose either kind); a
; standard user runs it as they are, for themselves.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_INSTDIR "Kvelo"
!define MULTIUSER_USE_PROGRAMFILES64
; The uninstaller knows its kind by where it is (un.onInit).
!define MULTIUSER_NOUNINSTALL
!include MultiUser.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include MUI2.nsh

!define KVELO_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kvelo"
!define KVELO_DESKTOP_KEY "Control Panel\Desktop"
; Where the installer keeps the screen saver that Kvelo replaced, so that the
; uninstaller can give it back: one value for each kind of install.
!define KVELO_OWN_KEY "Software\Kvelo"
!define KVELO_PUBLISHER "Kvelo developers"

Name "Kvelo ${KVELO_VERSION}"
OutFile "${KVELO_OUTFILE}"
BrandingText "Kvelo ${KVELO_VERSION}"

; Set by the kind of install: the saver's path, and the value under
; KVELO_OWN_KEY that remembers the screen saver it replaced.
Var ScrPath
Var PreviousValue
Var OtherKindsValue  ; the same value of the other kind of install

!define MUI_ICON "${KVELO_ICON}"
!define MUI_UNICON "${KVELO_ICON}"
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TEXT "Spořič obrazovky Kvelo ${KVELO_VERSION} se nainstaluje jen pro vás (bez práv \
  správce), nebo pro všechny uživatele počítače (do systémové složky Windows), a bude vybrán jako \
  spořič obrazovky.$\r$\n$\r$\n\
  Vlastní verše si každý uživatel může uložit do souboru %APPDATA%\Kvelo\kveloscr.dat.$\r$\n$\r$\n\
  Pokračujte kliknutím na tlačítko Další."
!insertmacro MUI_PAGE_WELCOME
!define MULTIUSER_INSTALLMODEPAGE_TEXT_TOP "Vyberte, zda chcete Kvelo nainstalovat jen pro sebe \
  (do složky %LOCALAPPDATA%\Programs\Kvelo, bez práv správce), nebo pro všechny uživatele počítače \
  (do systémové složky Windows). Instalaci spustíte kliknutím na tlačítko Instalovat."
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_INSTFILES
; A silent install (/S) shows no pages, so it never opens the dialog.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Otevřít nastavení spořiče obrazovky"
!define MUI_FINISHPAGE_RUN_FUNCTION OpenScreenSaverSettings
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "Spořič obrazovky Kvelo ${KVELO_VERSION} ($ScrPath) bude odebrán \
  i s odinstalačním programem z následující složky. Soubory veršů (kveloscr.dat) zůstanou. \
  Odinstalaci spustíte kliknutím na tlačítko Odinstalovat."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Czech"

VIProductVersion "${KVELO_VERSION}.0.0"
VIFileVersion "${KVELO_VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_CZECH} "ProductName" "Kvelo"
VIAddVersionKey /LANG=${LANG_CZECH} "ProductVersion" "${KVELO_VERSION}"
VIAddVersionKey /LANG=${LANG_CZECH} "FileVersion" "${KVELO_VERSION}"
VIAddVersionKey /LANG=${LANG_CZECH} "FileDescription" "Instalace spořiče obrazovky Kvelo ${KVELO_VERSION}"
VIAddVersionKey /LANG=${LANG_CZECH} "CompanyName" "${KVELO_PUBLISHER}"
VIAddVersionKey /LANG=${LANG_CZECH} "LegalCopyright" "© 2026 ${KVELO_PUBLISHER}"

; The kind of install: the page's choice, or for a silent install the
; command line's; without one, everyone when the account may.
Function .onInit
  !insertmacro MULTIUSER_INIT
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/CURRENTUSER" $1
  ${IfNot} ${Errors}
    Call MultiUser.InstallMode.CurrentUser
  ${EndIf}
  ClearErrors
  ${GetOptions} $0 "/ALLUSERS" $1
  ${IfNot} ${Errors}
    ${If} $MultiUser.Privileges != "Admin"
    ${AndIf} $MultiUser.Privileges != "Power"
      MessageBox MB_ICONSTOP "Instalace pro všechny uživatele potřebuje práva správce; \
        bez nich lze Kvelo nainstalovat jen pro sebe (/CURRENTUSER)." /SD IDOK
      Abort
    ${EndIf}
    Call MultiUser.InstallMode.AllUsers
  ${EndIf}
FunctionEnd

Function SetPaths
  ${If} $MultiUser.InstallMode == "CurrentUser"
    StrCpy $ScrPath "$INSTDIR\kvelo.scr"
    StrCpy $PreviousValue "PreviousScreenSaverCurrentUser"
  ${Else}
    StrCpy $ScrPath "$SYSDIR\kvelo.scr"
    StrCpy $PreviousValue "PreviousScreenSaver"
  ${EndIf}
FunctionEnd

; SHCTX is HKCU for the current user, HKLM for everyone (SetShellVarContext).
Section "Kvelo"
  SetRegView 64
  Call SetPaths
  ${If} $MultiUser.InstallMode == "CurrentUser"
    SetOutPath "$INSTDIR"
  ${Else}
    SetOutPath "$SYSDIR"
  ${EndIf}
  File "/oname=kvelo.scr" "${KVELO_SCR}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  WriteRegStr SHCTX "${KVELO_UNINSTALL_KEY}" "DisplayName" "Kvelo ${KVELO_VERSION}"
  WriteRegStr SHCTX "${KVELO_UNINSTALL_KEY}" "DisplayVersion" "${KVELO_VERSION}"
  WriteRegStr SHCTX "${KVELO_UNINSTALL_KEY}" "Publisher" "${KVELO_PUBLISHER}"
  WriteRegStr SHCTX "${KVELO_UNINSTALL_KEY}" "DisplayIcon" "$ScrPath,0"
  WriteRegStr SHCTX "${KVELO_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${KVELO_UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${KVELO_UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${KVELO_UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${KVELO_UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize 0 $0
  WriteRegDWORD SHCTX "${KVELO_UNINSTALL_KEY}" "EstimatedSize" $0

  ; Kvelo becomes the screen saver of the account that installs it (for an
  ; elevation with another account's password, of that account).
  ReadRegStr $0 HKCU "${KVELO_DESKTOP_KEY}" "SCRNSAVE.EXE"
  ${If} $0 != ""
  ${AndIf} $0 != $ScrPath
    WriteRegStr HKCU "${KVELO_OWN_KEY}" $PreviousValue $0
  ${EndIf}
  WriteRegStr HKCU "${KVELO_DESKTOP_KEY}" "SCRNSAVE.EXE" $ScrPath
SectionEnd

; The Control Panel's screen-saver page with Kvelo chosen, as Windows itself
; opens it for a .scr's "Install" (the path unquoted, as there).
Function OpenScreenSaverSettings
  Exec '"$SYSDIR\rundll32.exe" desk.cpl,InstallScreenSaver $ScrPath'
FunctionEnd

; The uninstaller is of the kind whose entry names its folder: the current
; user's when HKCU's entry does, everyone's otherwise, which needs an
; administrator.
Function un.onInit
  SetRegView 64
  ReadRegStr $0 HKCU "${KVELO_UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} $0 == $INSTDIR
    StrCpy $MultiUser.InstallMode "CurrentUser"
    SetShellVarContext current
    StrCpy $ScrPath "$INSTDIR\kvelo.scr"
    StrCpy $PreviousValue "PreviousScreenSaverCurrentUser"
    StrCpy $OtherKindsValue "PreviousScreenSaver"
  ${Else}
    UserInfo::GetAccountType
    Pop $1
    ${If} $1 != "Admin"
      MessageBox MB_ICONSTOP "Kvelo je nainstalováno pro všechny uživatele; odinstalovat je může jen správce." /SD IDOK
      Abort
    ${EndIf}
    StrCpy $MultiUser.InstallMode "AllUsers"
    SetShellVarContext all
    StrCpy $ScrPath "$SYSDIR\kvelo.scr"
    StrCpy $PreviousValue "PreviousScreenSaver"
    StrCpy $OtherKindsValue "PreviousScreenSaverCurrentUser"
  ${EndIf}
FunctionEnd

; Only what the installer put there goes: a verse file an administrator laid
; beside the saver, and every user's own in %APPDATA%\Kvelo, stay.
Section "Uninstall"
  SetRegView 64
  Delete /REBOOTOK $ScrPath
  ; The uninstaller runs from a copy in %TEMP%, which may start before the
  ; original has ended; the file of a running program cannot be deleted.
  ${For} $0 1 20
    Delete "$INSTDIR\uninstall.exe"
    ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
      ${Break}
    ${EndIf}
    Sleep 250
  ${Next}
  Delete /REBOOTOK "$INSTDIR\uninstall.exe"
  RMDir /REBOOTOK "$INSTDIR"
  DeleteRegKey SHCTX "${KVELO_UNINSTALL_KEY}"

  ; The screen saver goes back to the one Kvelo replaced, or to none, rather
  ; than naming a file that is gone.
  ReadRegStr $0 HKCU "${KVELO_DESKTOP_KEY}" "SCRNSAVE.EXE"
  ReadRegStr $1 HKCU "${KVELO_OWN_KEY}" $PreviousValue
  ${If} $0 == $ScrPath
    ${If} $1 != ""
    ${AndIf} ${FileExists} $1
      WriteRegStr HKCU "${KVELO_DESKTOP_KEY}" "SCRNSAVE.EXE" $1
    ${Else}
      DeleteRegValue HKCU "${KVELO_DESKTOP_KEY}" "SCRNSAVE.EXE"
    ${EndIf}
  ${EndIf}
  ; The other kind, installed over this one, remembers this one as the
  ; saver it replaced: from now on, the one this one replaced.
  ReadRegStr $2 HKCU "${KVELO_OWN_KEY}" $OtherKindsValue
  ${If} $2 == $ScrPath
    ${If} $1 != ""
      WriteRegStr HKCU "${KVELO_OWN_KEY}" $OtherKindsValue $1
    ${Else}
      DeleteRegValue HKCU "${KVELO_OWN_KEY}" $OtherKindsValue
    ${EndIf}
  ${EndIf}
  DeleteRegValue HKCU "${KVELO_OWN_KEY}" $PreviousValue
  DeleteRegKey /ifempty HKCU "${KVELO_OWN_KEY}"
SectionEnd
