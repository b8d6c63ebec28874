; Installer of Ёмкостник for 64-bit Windows: the program folder, a Start-menu shortcut, an uninstaller.
;
; tools/windows/package.sh runs makensis with these defined:
;   EMK_VERSION     the project's version, and EMK_VERSION4 the same in four parts (1.0.0.0)
;   EMK_FILE_LIST   an include with one "File" line per file, under SetOutPath per folder
;   EMK_UNFILE_LIST an include deleting exactly those files and folders
;   EMK_ICON        the program's .ico
;   EMK_OUTFILE     the setup program to write
; Unattended: setup.exe /S [/D=FOLDER] installs, setup.exe /S /UNINSTALL removes; both wait.
; An install that fails ends with its cause's exit code (the EXIT_ defines below) and leaves no
; Uninstall entry, no shortcut, and no file or folder it made.
; A 64-bit installer for a 64-bit program: 32-bit Windows refuses both alike.
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define EMK_NAME "Ёмкостник"
!define EMK_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Emkostnik"

; The exit codes of a failed install, one per cause, as README.md lists them (1 is NSIS's own:
; cancelled by the user).
!define EXIT_EARLIER_NOT_REMOVED 2 ; the installed version's uninstaller failed
!define EXIT_NOT_A_FOLDER 3        ; /D= names no folder: no such drive, a name Windows refuses
!define EXIT_FOLDER_NOT_WRITABLE 4 ; the folder cannot be made or written in
!define EXIT_TOO_LITTLE_SPACE 5    ; its drive has less room than the program takes
!define EXIT_WRITE_FAILED 6        ; a file, the shortcut or the entry could not be written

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

; A file that cannot be written stops the install (silently too) instead of being skipped.
AllowSkipFiles off

Var Failure    ; the exit code of the failed install, once its cause is known
Var MadeFolder ; the outermost folder this install made, "" while it made none
Var Writing    ; 1 once this version's files, shortcut and entry are being written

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
    ; Unattended, a /D= folder that NSIS could not use is refused rather than swapped for one of
    ; its choosing; asked interactively, the folder page shows the folder it will use.
    ${If} ${Silent}
        Call GivenFolder
        ${If} $R0 != ""
        ${AndIf} $R0 S!= $INSTDIR
            SetErrorLevel ${EXIT_NOT_A_FOLDER}
            Quit
        ${EndIf}
    ${EndIf}
FunctionEnd

; Sets $R0 to the folder /D= gives, as given but for the trailing backslashes and spaces NSIS
; drops too; "" without a /D=. By now NSIS has put its own default (or the folder installed in)
; into $INSTDIR where the given one is unusable (no such drive, a file of that name), and drops
; what a folder name cannot hold (wildcards among them) whenever it reads $INSTDIR.
Function GivenFolder
    ; $CMDLINE is Windows' command line cut just before " /D=", which NSIS takes as the last
    ; switch: the rest of Windows' own is the switch.
    System::Call "kernel32::GetCommandLineW() t .R0"
    StrLen $R1 $CMDLINE
    StrCpy $R0 $R0 "" $R1
    StrCpy $R1 $R0 4
    ${If} $R1 S!= " /D="
        StrCpy $R0 ""
        Return
    ${EndIf}
    StrCpy $R0 $R0 "" 4
    ${Do}
        StrCpy $R1 $R0 1 -1
        ${If} $R1 != "\"
        ${AndIf} $R1 != " "
            ${ExitDo}
        ${EndIf}
        StrCpy $R0 $R0 -1
    ${Loop}
FunctionEnd

Function un.onInit
    SetShellVarContext all
FunctionEnd

; Fail CODE MESSAGE: ends the install with exit code CODE; .onInstFailed takes away what it made.
!macro Fail code message
    StrCpy $Failure ${code}
    Abort "${message}"
!macroend

; Makes $INSTDIR if it is missing and fails unless it can be written in and its drive has room
; for this version; all before anything installed is touched. A folder that cannot be written
; says so whatever the room on its drive: more room would not help it.
Function PrepareFolder
    ; The outermost missing folder: made here, it goes again if the install fails.
    StrCpy $MadeFolder ""
    StrCpy $R0 $INSTDIR
    ${Do}
        ; A folder's attributes, not a search in it: an empty drive's top has nothing to find.
        StrCpy $R1 "$R0\"
        System::Call "kernel32::GetFileAttributesW(w R1) i .R1"
        ${If} $R1 <> -1
            IntOp $R1 $R1 & 0x10 ; FILE_ATTRIBUTE_DIRECTORY
            ${If} $R1 <> 0
                ${ExitDo}
            ${EndIf}
            !insertmacro Fail ${EXIT_NOT_A_FOLDER} "$R0 — файл, а не папка."
        ${EndIf}
        StrCpy $MadeFolder $R0
        ${GetParent} $R0 $R0
        ${If} $R0 == ""
            !insertmacro Fail ${EXIT_NOT_A_FOLDER} "Диска папки $INSTDIR нет."
        ${EndIf}
    ${Loop}

    ClearErrors
    CreateDirectory $INSTDIR
    ${If} ${Errors}
        !insertmacro Fail ${EXIT_FOLDER_NOT_WRITABLE} "Папку $INSTDIR создать не удалось."
    ${EndIf}
    ; A file of its own, written and taken away again, tells whether the folder can be written.
    ; (Wine's GetTempFileName names a file it could not make.)
    ClearErrors
    GetTempFileName $R0 $INSTDIR
    ${IfNot} ${Errors}
        FileOpen $R1 $R0 w
    ${EndIf}
    ${If} ${Errors}
        !insertmacro Fail ${EXIT_FOLDER_NOT_WRITABLE} "В папку $INSTDIR записать не удалось."
    ${EndIf}
    FileClose $R1
    Delete $R0

    ; Room for this version's files and uninstaller, less what the installed version it
    ; replaces frees on the same drive. A drive that does not tell is left to the writing.
    SectionGetSize 0 $R1
    IntOp $R1 $R1 + 1024
    ReadRegStr $R2 HKLM "${EMK_UNINSTALL_KEY}" "InstallLocation"
    ReadRegDWORD $R3 HKLM "${EMK_UNINSTALL_KEY}" "EstimatedSize"
    ${If} $R2 != ""
    ${AndIf} $R3 != ""
        ${GetRoot} $R2 $R2
        ${GetRoot} $INSTDIR $R4
        ${If} $R2 == $R4
            IntOp $R1 $R1 - $R3
        ${EndIf}
    ${EndIf}
    StrCpy $R5 $INSTDIR
    System::Call "kernel32::GetDiskFreeSpaceExW(w R5, *l .R2, *l, *l) i .R3"
    System::Int64Op $R1 * 1024
    Pop $R4
    ${If} $R3 <> 0
    ${AndIf} $R2 L< $R4
        IntOp $R1 $R1 / 1024
        IntOp $R1 $R1 + 1
        !insertmacro Fail ${EXIT_TOO_LITTLE_SPACE} "На диске папки $INSTDIR меньше места, чем нужно программе ($R1 МБ)."
    ${EndIf}
FunctionEnd

; Over an earlier installation, its own uninstaller goes first, wherever it was installed: so
; nothing of it is left behind, and as it runs before this version's files are written, it
; cannot take any of them away.
Function RemoveEarlierVersion
    StrCpy $2 "/S "
    Call RunInstalledUninstaller
    ${If} $1 != ""
    ${AndIf} $1 != 0
        !insertmacro Fail ${EXIT_EARLIER_NOT_REMOVED} "Прежнюю версию из $0 удалить не удалось (код $1)."
    ${EndIf}
FunctionEnd

; A failed install takes away what it wrote and the folders it made, and ends with its cause's
; code: a file NSIS could not write stops it with no cause of ours set.
Function .onInstFailed
    ${If} $Writing == 1
        Delete "$SMPROGRAMS\${EMK_NAME}.lnk"
        DeleteRegKey HKLM "${EMK_UNINSTALL_KEY}"
        !include "${EMK_UNFILE_LIST}"
        Delete "$INSTDIR\uninstall.exe"
    ${EndIf}
    ${If} $MadeFolder != ""
        StrCpy $R0 $INSTDIR
        ${Do}
            RMDir $R0
            ${If} $R0 == $MadeFolder
                ${ExitDo}
            ${EndIf}
            ${GetParent} $R0 $R0
        ${LoopUntil} $R0 == ""
    ${EndIf}
    ${If} $Failure == ""
        StrCpy $Failure ${EXIT_WRITE_FAILED}
    ${EndIf}
    SetErrorLevel $Failure
FunctionEnd

Section
    Call PrepareFolder
    Call RemoveEarlierVersion
    StrCpy $Writing 1
    !include "${EMK_FILE_LIST}"
    SetOutPath "$INSTDIR"
    ClearErrors
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${EMK_NAME}.lnk" "$INSTDIR\emkostnik.exe"
    ${If} ${Errors}
        !insertmacro Fail ${EXIT_WRITE_FAILED} "Программу удаления или ярлык записать не удалось."
    ${EndIf}

    ; Settings → Apps shows it, and the next version's installer counts it as room freed.
    SectionGetSize 0 $R0
    WriteRegStr HKLM "${EMK_UNINSTALL_KEY}" "DisplayName" "${EMK_NAME}"
    WriteRegStr HKLM "${EMK_UNINSTALL_KEY}" "DisplayVersion" "${EMK_VERSION}"
    WriteRegStr HKLM "${EMK_UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\emkostnik.exe"
    WriteRegStr HKLM "${EMK_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${EMK_UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${EMK_UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${EMK_UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${EMK_UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${EMK_UNINSTALL_KEY}" "EstimatedSize" $R0
    ${If} ${Errors}
        !insertmacro Fail ${EXIT_WRITE_FAILED} "Программу в список установленных записать не удалось."
    ${EndIf}
SectionEnd

; Only what the installer put there goes, in case the folder chosen held anything else.
Section "Uninstall"
    Delete "$SMPROGRAMS\${EMK_NAME}.lnk"
    !include "${EMK_UNFILE_LIST}"
    ; Started in place (_?=), it cannot delete its own file, nor therefore the folder: setup.exe
    ; /UNINSTALL runs it from a copy for that.
    Delete "$INSTDIR\uninstall.exe"
    ; Started plainly, uninstall.exe hands over to a copy of itself and ends; on a busy computer
    ; this copy can get here before it has ended, while its file still cannot go: wait for it.
    ${If} $EXEDIR != $INSTDIR
        ${For} $R0 1 40
            ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
                ${Break}
            ${EndIf}
            Sleep 250
            Delete "$INSTDIR\uninstall.exe"
        ${Next}
    ${EndIf}
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${EMK_UNINSTALL_KEY}"
SectionEnd
