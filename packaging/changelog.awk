# CHANGELOG.md in the forms the packages carry it:
#   awk -v format=newest -f changelog.awk CHANGELOG.md     "VERSION DATE" of the newest entry
#   awk -v format=appstream -f changelog.awk CHANGELOG.md  the AppStream metainfo's <release>s
#   awk -v format=debian -v package=NAME -v maintainer='NAME <MAIL>' -f changelog.awk CHANGELOG.md
#                                                          a Debian changelog
# An entry is a heading "## VERSION (YYYY-MM-DD)", then paragraphs and items ("- ", continued on
# lines indented by two spaces), separated by blank lines; what comes before the first entry is
# the file's own introduction. Backquotes are dropped: the packages show plain text.

function fail(message) {
    print "CHANGELOG.md:" FNR ": " message > "/dev/stderr"
    failed = 1
    exit 1
}

function end_entry() {
    if (entries == 0) return
    if (blocks[entries] == 0) fail("the entry for " versions[entries] " says nothing")
}

/^## / {
    end_entry()
    if (!match($0, /^## [0-9]+\.[0-9]+\.[0-9]+ \([0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]\)$/))
        fail("a heading is \"## VERSION (YYYY-MM-DD)\", not \"" $0 "\"")
    ++entries
    versions[entries] = $2
    dates[entries] = substr($3, 2, 10)
    blocks[entries] = 0
    in_block = 0
    next
}

entries == 0 { next }

/^[ \t]*$/ { in_block = 0; next }

{
    line = $0
    gsub(/`/, "", line)
    if (line ~ /^- /) {
        kind = "item"
        line = substr(line, 3)
    } else if (in_block) {
        sub(/^[ \t]+/, "", line)
        texts[entries, blocks[entries]] = texts[entries, blocks[entries]] " " line
        next
    } else {
        kind = "paragraph"
    }
    n = ++blocks[entries]
    kinds[entries, n] = kind
    texts[entries, n] = line
    in_block = 1
}

function xml(text) {
    gsub(/&/, "\\&amp;", text)
    gsub(/</, "\\&lt;", text)
    gsub(/>/, "\\&gt;", text)
    return text
}

function appstream(entry,    n, in_list) {
    printf "    <release version=\"%s\" date=\"%s\">\n", versions[entry], dates[entry]
    print "      <description>"
    in_list = 0
    for (n = 1; n <= blocks[entry]; ++n) {
        if (kinds[entry, n] == "item" && !in_list) { print "        <ul>"; in_list = 1 }
        if (kinds[entry, n] != "item" && in_list) { print "        </ul>"; in_list = 0 }
        if (in_list) print "          <li>" xml(texts[entry, n]) "</li>"
        else print "        <p>" xml(texts[entry, n]) "</p>"
    }
    if (in_list) print "        </ul>"
    print "      </description>"
    print "    </release>"
}

# `text` as a changelog bullet, wrapped at 80 columns.
function bullet(text,    words, count, i, line) {
    count = split(text, words, / +/)
    line = "  *"
    for (i = 1; i <= count; ++i) {
        if (length(line) + 1 + length(words[i]) > 80 && line !~ /^ *\*?$/) {
            print line
            line = "   "
        }
        line = line " " words[i]
    }
    print line
}

# The day of the week of a date (0: Sunday), by Zeller's congruence.
function weekday(year, month, day,    k, j) {
    if (month < 3) { month += 12; --year }
    k = year % 100
    j = int(year / 100)
    return (day + int(13 * (month + 1) / 5) + k + int(k / 4) + int(j / 4) + 5 * j + 6) % 7
}

function debian(entry,    n, parts) {
    printf "%s (%s) unstable; urgency=low\n\n", package, versions[entry]
    for (n = 1; n <= blocks[entry]; ++n) bullet(texts[entry, n])
    split(dates[entry], parts, "-")
    printf "\n -- %s  %s, %02d %s %s 00:00:00 +0000\n", maintainer,
           substr("SunMonTueWedThuFriSat", 3 * weekday(parts[1] + 0, parts[2] + 0, parts[3] + 0) + 1, 3),
           parts[3], substr("JanFebMarAprMayJunJulAugSepOctNovDec", 3 * parts[2] - 2, 3), parts[1]
    if (entry < entries) print ""
}

END {
    if (failed) exit 1
    end_entry()
    if (entries == 0) fail("no entry \"## VERSION (YYYY-MM-DD)\"")
    if (format == "newest") print versions[1], dates[1]
    else if (format == "appstream") for (entry = 1; entry <= entries; ++entry) appstream(entry)
    else if (format == "debian") for (entry = 1; entry <= entries; ++entry) debian(entry)
    else fail("format is newest, appstream or debian, not \"" format "\"")
}
