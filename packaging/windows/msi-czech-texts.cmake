# Gives the installer made by wixl its Czech texts:
#   include()d by make-msi.cmake, with MSIBUILD, MSI and at_epoch (the command prefix that runs
#   msibuild at the installer's time) set
# wixl 0.101 crashes writing any letter outside Latin-1 (the "č" of "Otáčky"), whatever codepage
# the description asks for, so it writes the texts without accents and msibuild, which writes
# them correctly, puts the Czech ones in place: the database's codepage set to Central European
# (1250) first, then the name in the Start menu and in the list of installed programs, the
# shortcut's description and the message that a newer version is installed.
# The names of the program file and of the shortcut are written as Windows Installer's Filename
# type has them, "short|long": a short 8.3 name for file systems without long names, then the
# long one (wixl writes the long name alone, which is no valid short name for the shortcut).

set(name "Otáčky motoru Jawa")
set(shortcut_file_name "OTACKY~1|${name}")
set(program_file_name "OTACKY.EXE|otacky.exe")
set(description "Kalkulačka otáček motoru pro Jawa 20, 21 a 23")
set(newer_installed "Novější verze programu je již nainstalována.")

function(msibuild)
    execute_process(COMMAND ${at_epoch} "${MSIBUILD}" "${MSI}" ${ARGN} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "msibuild ${ARGN}: ${failed}")
    endif()
endfunction()

function(update table assignments key value)
    msibuild(-q "UPDATE `${table}` SET ${assignments} WHERE `${key}` = '${value}'")
endfunction()

get_filename_component(stage "${MSI}" DIRECTORY)
file(WRITE "${stage}/_ForceCodepage.idt" "\r\n\r\n1250\t_ForceCodepage\r\n")
msibuild(-i "${stage}/_ForceCodepage.idt")

update(Property "`Value` = '${name}'" Property ProductName)
update(Shortcut "`Name` = '${shortcut_file_name}', `Description` = '${description}'" Shortcut
       StartMenuShortcut)
update(File "`FileName` = '${program_file_name}'" File OtackyExe)
update(LaunchCondition "`Description` = '${newer_installed}'" Condition
       "NOT WIX_DOWNGRADE_DETECTED")
