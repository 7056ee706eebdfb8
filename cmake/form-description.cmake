# The one reader of the main window's form description, resources/unit1.ui (the Qt Designer file
# the Qt window is built from). It writes what every other edition builds from it, so that all
# are built from the one description: with OUTPUT, a C++ header of plain tables for the Win32
# window and the rules both desktop windows share; with PAGE_OUTPUT, an ES module of the texts the
# web page takes from the form (the captions, the fields' start texts, the spin buttons' ranges),
# the ids of the fields the command reads and what is usual in them:
#   cmake -DUI=resources/unit1.ui [-DOUTPUT=form_description.h] [-DPAGE_OUTPUT=form.js]
#         -P cmake/form-description.cmake
# A CMake script because every build has CMake and not every one has Node.js (the desktop's do
# not). It reads the form as Designer writes it: one <widget> after another, each with its
# properties. Each control gets a name in the enumeration `Control`, by which the windows' code
# and the form's rules name it: a control the form does not have fails the build.

cmake_policy(SET CMP0057 NEW)  # if(IN_LIST), when run as a script
file(READ "${UI}" ui)

# A property's value in a widget's part of the form: the first group of `pattern` after the
# property's name; `fallback` when the widget does not have it.
function(property_of part name pattern fallback out)
    if(part MATCHES "<property name=\"${name}\"[^>]*>[ \n]*${pattern}")
        set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    else()
        set(${out} "${fallback}" PARENT_SCOPE)
    endif()
endfunction()

# A text of the form as a quoted literal, C++'s (a UTF-16 literal) or JavaScript's alike: XML's
# escapes undone, the literal's applied.
function(text_literal text prefix out)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "&quot;" "\\\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    set(${out} "${prefix}\"${text}\"" PARENT_SCOPE)
endfunction()

set(rect "<rect><x>(-?[0-9]+)</x><y>(-?[0-9]+)</y><width>([0-9]+)</width><height>([0-9]+)</height></rect>")
# A string property's value, with or without attributes (notr="true").
set(string_value "<string[^>]*>([^<]*)</string>")

string(REGEX MATCHALL "<tabstop>[A-Za-z0-9_]+</tabstop>" tabstops "${ui}")
string(REGEX REPLACE "</?tabstop>" "" tabstops "${tabstops}")

set(controls "")
set(names "")
set(count 0)
# The page's texts as JavaScript object entries.
set(page_captions "")
set(page_starts "")
set(page_ranges "")
# The command's inputs (the edits' commandInput) to the fields that hold them.
set(command_inputs gear speed circumference pinion sprocket primary)
string(FIND "${ui}" "<widget " start)
while(start GREATER -1)
    string(SUBSTRING "${ui}" ${start} -1 rest)
    string(SUBSTRING "${rest}" 8 -1 after)
    string(FIND "${after}" "<widget " next)
    if(next GREATER -1)
        string(SUBSTRING "${rest}" 0 ${next} part)
        math(EXPR start "${start} + 8 + ${next}")
    else()
        set(part "${rest}")
        set(start -1)
    endif()
    if(NOT part MATCHES "^<widget class=\"([A-Za-z]+)\" name=\"([A-Za-z0-9_]+)\"")
        message(FATAL_ERROR "${UI}: a widget without class and name")
    endif()
    set(class "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")

    if(class STREQUAL "QScrollArea" OR name STREQUAL "ClientArea")
        continue()  # the window's own parts that let it scroll
    endif()
    if(NOT part MATCHES "<property name=\"geometry\">[ \n]*${rect}")
        message(FATAL_ERROR "${UI}: ${name} has no geometry")
    endif()
    set(geometry "${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}, ${CMAKE_MATCH_4}")
    property_of("${part}" fontHeight "<number>(-?[0-9]+)</number>" 0 font_height)

    if(name STREQUAL "TForm1")
        property_of("${part}" windowTitle "${string_value}" "" caption)
        text_literal("${caption}" "" page_caption)
        string(APPEND page_captions "    ${name}: ${page_caption},\n")
        text_literal("${caption}" u caption)
        property_of("${part}" designedTextHeight "<number>([0-9]+)</number>" 0 text_height)
        set(window "inline constexpr WindowDescription kWindow{${caption}, ${geometry}, ${font_height}, ${text_height}};")
        continue()
    endif()
    if(class STREQUAL "QLabel")
        set(kind kLabel)
    elseif(class STREQUAL "TEdit")
        set(kind kEdit)
    elseif(class STREQUAL "TUpDown")
        set(kind kUpDown)
    elseif(class STREQUAL "QPushButton")
        set(kind kButton)
    else()
        message(FATAL_ERROR "${UI}: ${name} is a ${class}, which the Win32 window does not know")
    endif()
    property_of("${part}" text "${string_value}" "" text)
    text_literal("${text}" "" page_text)
    if(kind STREQUAL "kEdit")
        string(APPEND page_starts "    ${name}: ${page_text},\n")
    elseif(NOT text STREQUAL "")
        string(APPEND page_captions "    ${name}: ${page_text},\n")
    endif()
    text_literal("${text}" u text)
    property_of("${part}" associate "<string[^>]*>([A-Za-z0-9_]*)</string>" "" associate)
    property_of("${part}" buddy "<cstring>([A-Za-z0-9_]*)</cstring>" "" buddy)
    property_of("${part}" lowest "<number>(-?[0-9]+)</number>" 0 lowest)
    property_of("${part}" highest "<number>(-?[0-9]+)</number>" 0 highest)
    property_of("${part}" position "<number>(-?[0-9]+)</number>" 0 position)
    if(kind STREQUAL "kUpDown")
        string(APPEND page_ranges "    ${name}: { lowest: \"${lowest}\", highest: \"${highest}\" },\n")
    endif()
    property_of("${part}" commandInput "${string_value}" "" input)
    if(NOT input STREQUAL "")
        if(NOT input IN_LIST command_inputs OR DEFINED field_of_${input})
            message(FATAL_ERROR "${UI}: ${name}'s commandInput ${input} is not one the command reads once")
        endif()
        set(field_of_${input} ${name})
    endif()
    # What is usual in a field, for the page: the edit's own bounds, or its spin button's range
    # where the spin button says that is usual too (usualRange).
    set(usual "")
    foreach(bound Above Lowest Highest)
        property_of("${part}" usual${bound} "${string_value}" "" value)
        if(NOT value STREQUAL "")
            string(TOLOWER "${bound}" key)
            list(APPEND usual "${key}: ${value}")
        endif()
    endforeach()
    property_of("${part}" usualRange "<bool>([a-z]+)</bool>" false usual_range)
    if(usual_range STREQUAL "true")
        set(usual_of_${associate} "lowest: ${lowest}, highest: ${highest}")
    elseif(usual)
        list(JOIN usual ", " usual_of_${name})
    endif()
    list(FIND tabstops "${name}" tab_order)
    set(field None)
    if(NOT associate STREQUAL "")
        set(field ${associate})
    elseif(NOT buddy STREQUAL "")
        set(field ${buddy})
    endif()
    string(APPEND controls
        "    {\"${name}\", ControlKind::${kind}, ${geometry}, ${text}, ${font_height}, ${tab_order},\n"
        "     \"${associate}\", ${lowest}, ${highest}, ${position}, \"${buddy}\", Control::${field}},\n")
    string(APPEND names "    ${name},\n")
    math(EXPR count "${count} + 1")
endwhile()

if(NOT DEFINED window)
    message(FATAL_ERROR "${UI}: no TForm1")
endif()

set(command_fields "")
set(page_fields "")
set(page_usual "")
foreach(input IN LISTS command_inputs)
    if(NOT DEFINED field_of_${input})
        message(FATAL_ERROR "${UI}: no field has the commandInput ${input}")
    endif()
    list(APPEND command_fields "Control::${field_of_${input}}")
    string(APPEND page_fields "    ${input}: \"${field_of_${input}}\",\n")
    if(DEFINED usual_of_${field_of_${input}})
        string(APPEND page_usual "    ${input}: { ${usual_of_${field_of_${input}}} },\n")
    endif()
endforeach()
list(JOIN command_fields ", " command_fields)
list(JOIN command_inputs ", " command_members)

set(tab_order "")
foreach(name IN LISTS tabstops)
    string(APPEND tab_order "    Control::${name},\n")
endforeach()

if(DEFINED OUTPUT)
    file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT [=[
// Made by cmake/form-description.cmake from @UI_NAME@: do not edit.
#pragma once

#include "form/form_types.h"

namespace otacky::form {

// The controls by their names in the form, in the order they are created (kControls' order).
enum class Control : int {
    None = -1,
@names@};

inline constexpr int kControlCount = @count@;

@window@

// The controls in the order they are created.
inline constexpr ControlDescription kControls[kControlCount] = {
@controls@};

// The controls that can hold the focus, in tab order, tab stops or not.
inline constexpr Control kTabOrder[] = {
@tab_order@};

// The fields whose texts the command takes, one for each of its arguments (their commandInput).
struct CommandFields {
    Control @command_members@;
};
inline constexpr CommandFields kCommandFields{@command_fields@};

}  // namespace otacky::form
]=] @ONLY)
endif()

if(DEFINED PAGE_OUTPUT)
    file(CONFIGURE OUTPUT "${PAGE_OUTPUT}" CONTENT [=[
// Made by cmake/form-description.cmake from @UI_NAME@: do not edit.
// The window's texts as the form has them: each control's caption by its name (the window's title
// under the form's own name), the edits' start texts, and the spin buttons' ranges. The Czech
// page takes them from here, so that it says exactly what the window says.
export const captions = {
@page_captions@};

export const starts = {
@page_starts@};

export const ranges = {
@page_ranges@};

// The fields the command reads, by what each holds (their commandInput in the form).
export const fields = {
@page_fields@};

// What is usual on a Jawa 20, 21 or 23 in the fields the command reads, by what each holds: above
// a number, or from the lowest to the highest (the form says where each comes from). The page says
// beside a field when what it holds is not.
export const usual = {
@page_usual@};
]=] @ONLY)
endif()
