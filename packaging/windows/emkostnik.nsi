; Installer of Ёмкостник for 64-bit Windows: the program folder, a Start-menu shortcut, an uninstaller.
;
; tools/windows/package.sh runs makensis with these defined:
;   EMK_VERSION     the project's version, and EMK_VERSION4 the same in four parts (1.0.0.0)
;   EMK_FILE_LIST   an include with one "File" line per file, under SetOutPath per folder
;   EMK_UNFILE_LIST an include deleting exactly those files and folders
;   EMK_ICON        the program's .ico
;   EMK_OUTFILE     the setup program to write
; A 64-bit installer for a 64-bit program: 32-bit Windows refuses both alike.
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define EMK_NAME "Ёмкостник"
!define EMK_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Emkostnik"

Name "${EMK_NAME}"
OutFile "${EMK_OUTFILE}"
InstallDir "$PROGRAMFILES64\${EMK_NAME}"
InstallDirRegKey HKLM "${EMK_UNINSTALL_KEY}" "InstallLocation"
; For every pupil's account on the school computer: Program Files and the common Start menu.
RequestExecutionLevel admin
BrandingText "${EMK_NAME} ${EMK_VERSION}"

; No copyright line of its own to claim: Windows shows none rather than an invented one.
!pragma warning disable 9100
VIProductVersion "${EMK_VERSION4}"
VIAddVersionKey /LANG=1049 "ProductName" "${EMK_NAME}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы ${EMK_NAME}"
VIAddVersionKey /LANG=1049 "FileVersion" "${EMK_VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${EMK_VERSION}"

!define MUI_ICON "${EMK_ICON}"
!define MUI_UNICON "${EMK_ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Function .onInit
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetShellVarContext all
FunctionEnd

Section
    !include "${EMK_FILE_LIST}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${EMK_NAME}.lnk" "$INSTDIR\emkostnik.exe"

    WriteRegStr HKLM "${EMK_UNINSTALL_KEY}" "DisplayName" "${EMK_NAME}"
    WriteRegStr HKLM "${EMK_UNINSTALL_KEY}" "DisplayVersion" "${EMK_VERSION}"
    WriteRegStr HKLM "${EMK_UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\emkostnik.exe"
    WriteRegStr HKLM "${EMK_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${EMK_UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegDWORD HKLM "${EMK_UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${EMK_UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes, in case the folder chosen held anything else.
Section "Uninstall"
    Delete "$SMPROGRAMS\${EMK_NAME}.lnk"
    !include "${EMK_UNFILE_LIST}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${EMK_UNINSTALL_KEY}"
SectionEnd
