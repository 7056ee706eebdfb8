# Writes the form description of the main window, resources/unit1.ui (the Qt Designer file the Qt
# window is built from), as a C++ header of plain tables for the Win32 window, so that both
# windows are built from the one description:
#   cmake -DUI=resources/unit1.ui -DOUTPUT=form_description.h -P cmake/form-description.cmake
# It reads the form as Designer writes it: one <widget> after another, each with its properties.
# Each control gets a name in the enumeration `Control`, by which the windows' code and the form's
# rules name it: a control the form does not have fails the build.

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

# A text of the form as a C++ UTF-16 literal: XML's escapes undone, C++'s applied.
function(text_literal text out)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "&quot;" "\\\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    set(${out} "u\"${text}\"" PARENT_SCOPE)
endfunction()

set(rect "<rect><x>(-?[0-9]+)</x><y>(-?[0-9]+)</y><width>([0-9]+)</width><height>([0-9]+)</height></rect>")

string(REGEX MATCHALL "<tabstop>[A-Za-z0-9_]+</tabstop>" tabstops "${ui}")
string(REGEX REPLACE "</?tabstop>" "" tabstops "${tabstops}")

set(controls "")
set(names "")
set(count 0)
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
        property_of("${part}" windowTitle "<string>([^<]*)</string>" "" caption)
        text_literal("${caption}" caption)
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
    property_of("${part}" text "<string>([^<]*)</string>" "" text)
    text_literal("${text}" text)
    property_of("${part}" associate "<string[^>]*>([A-Za-z0-9_]*)</string>" "" associate)
    property_of("${part}" buddy "<cstring>([A-Za-z0-9_]*)</cstring>" "" buddy)
    property_of("${part}" lowest "<number>(-?[0-9]+)</number>" 0 lowest)
    property_of("${part}" highest "<number>(-?[0-9]+)</number>" 0 highest)
    property_of("${part}" position "<number>(-?[0-9]+)</number>" 0 position)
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

set(tab_order "")
foreach(name IN LISTS tabstops)
    string(APPEND tab_order "    Control::${name},\n")
endforeach()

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

}  // namespace otacky::form
]=] @ONLY)
