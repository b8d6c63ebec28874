; Installer of Ёмкостник for 64-bit Windows: the program folder, a Start-menu shortcut, an uninstaller.
;
; tools/windows/package.sh runs makensis with these defined:
;   EMK_VERSION     the project's version, and EMK_VERSION4 the same in four parts (1.0.0.0)
;   EMK_FILE_LIST   an include with one "File" line per file, under SetOutPath per folder
;   EMK_UNFILE_LIST an include deleting exactly those files and folders
;   EMK_ICON        the program's .ico
;   EMK_OUTFILE     the setup program to write
; Unattended: setup.exe /S [/D=FOLDER] installs, setup.exe /S /UNINSTALL removes; both wait.
; A 64-bit installer for a 64-bit program: 32-bit Windows refuses both alike.
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"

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

; The installed version's own uninstaller: only it knows which files that version put in place.
; Run from a copy, as NSIS's own start does, it removes itself and its folder too; unlike that
; start, this one waits for it. $2 is "/S " for a silent uninstall, or "". Sets $0 to the folder
; and $1 to its exit code, "" when nothing is installed, "error" when it could not be run.
Function RunInstalledUninstaller
    StrCpy $1 ""
    ReadRegStr $0 HKLM "${EMK_UNINSTALL_KEY}" "InstallLocation"
    StrCmp $0 "" done
    IfFileExists "$0\uninstall.exe" 0 done
    InitPluginsDir
    ClearErrors
    CopyFiles /SILENT "$0\uninstall.exe" "$PLUGINSDIR\installed-uninstall.exe"
    IfErrors failed
    ExecWait '"$PLUGINSDIR\installed-uninstall.exe" $2_?=$0' $1
    IfErrors 0 done
failed:
    StrCpy $1 error
done:
FunctionEnd

Function .onInit
    SetShellVarContext all
    ; setup.exe /UNINSTALL removes the installed version and ends with its uninstaller's exit
    ; code, for a script that must know: uninstall.exe alone returns as soon as it has started
    ; its copy. Nothing installed is nothing to do.
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/UNINSTALL" $R1
    IfErrors install
    StrCpy $2 ""
    IfSilent 0 +2
    StrCpy $2 "/S "
    Call RunInstalledUninstaller
    StrCmp $1 "" 0 +2
    StrCpy $1 0
    StrCmp $1 error 0 +2
    StrCpy $1 2
    SetErrorLevel $1
    Quit
install:
FunctionEnd

Function un.onInit
    SetShellVarContext all
FunctionEnd

; Over an earlier installation, its own uninstaller goes first, wherever it was installed: so
; nothing of it is left behind, and as it runs before this version's files are written, it
; cannot take any of them away.
Function RemoveEarlierVersion
    StrCpy $2 "/S "
    Call RunInstalledUninstaller
    StrCmp $1 "" done
    StrCmp $1 0 done
    SetErrorLevel 2
    Abort "Прежнюю версию из $0 удалить не удалось (код $1)."
done:
FunctionEnd

Section
    Call RemoveEarlierVersion
    !include "${EMK_FILE_LIST}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${EMK_NAME}.lnk" "$INSTDIR\emkostnik.exe"

    WriteRegStr HKLM "${EMK_UNINSTALL_KEY}" "DisplayName" "${EMK_NAME}"
    WriteRegStr HKLM "${EMK_UNINSTALL_KEY}" "DisplayVersion" "${EMK_VERSION}"
    WriteRegStr HKLM "${EMK_UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\emkostnik.exe"
    WriteRegStr HKLM "${EMK_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${EMK_UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${EMK_UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${EMK_UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${EMK_UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes, in case the folder chosen held anything else.
Section "Uninstall"
    Delete "$SMPROGRAMS\${EMK_NAME}.lnk"
    !include "${EMK_UNFILE_LIST}"
    ; Started in place (_?=), it cannot delete its own file, nor therefore the folder: setup.exe
    ; /UNINSTALL runs it from a copy for that.
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${EMK_UNINSTALL_KEY}"
SectionEnd
