// The page's words in German, as riders and Schrauber say them: "Ritzel" and "Kettenrad", "Gang",
// "U/min", a saved bike's figures a "Setup". The keys are the Czech catalogue's (cs.js).

export const language = {
    code: 'de',
    folder: 'de/',
    locale: 'de-DE',
    name: 'Deutsch',
    offer: 'Dieser Rechner auf Deutsch',
};

export const form = {
    TForm1: 'Motordrehzahl für Jawa 20, 21, 23',
    Label1: 'Fahrgeschwindigkeit [km/h]:',
    Label2: 'Eingelegter Gang:',
    Label3: 'Radumfang [m]:',
    Label4: 'Zähnezahl des Ritzels [Z]:',
    Label5: 'Zähnezahl des Kettenrads [Z]:',
    Label6: 'Motordrehzahl:',
    Label8: 'Für Fahrer und Schrauber der Jawa 20, 21 und 23',
    Label9: 'Primärübersetzung:',
    Label10: 'Primärübersetzung „9/34“ = 3,78',
    Label11: 'Primärübersetzung „11/34“ = 3,09',
    Label12: 'Primärübersetzung „14/34“ = 2,43',
    Label13: 'Bei anderen Primärtrieben muss die Primärübersetzung selbst berechnet werden',
    Label14:
        'Jeder misst den Umfang des Rades, an dem er die Geschwindigkeit misst, selbst und gibt den Wert ins Programm ein',
    Label15: 'U/min',
    Button1: 'Motordrehzahl berechnen',
};

export const page = {
    description:
        'Drehzahlrechner für die Dreigang-Motorräder Jawa 20, 21 und 23: Aus Fahrgeschwindigkeit, eingelegtem Gang, Radumfang, Ritzel, Kettenrad und Primärübersetzung berechnet er die Motordrehzahl auf ein Zehntel U/min genau.',
    otherLanguages: 'Die Seite in anderen Sprachen',
    speedUp: 'Geschwindigkeit erhöhen',
    speedDown: 'Geschwindigkeit verringern',
    gearUp: 'Einen Gang höher',
    gearDown: 'Einen Gang niedriger',
    pinionUp: 'Ritzel einen Zahn mehr',
    pinionDown: 'Ritzel einen Zahn weniger',
    sprocketUp: 'Kettenrad einen Zahn mehr',
    sprocketDown: 'Kettenrad einen Zahn weniger',
    turns: 'Radumdrehungen beim Abrollen',
    distance: 'auf der Strecke [m]',
    indicated: 'Tacho zeigt [km/h]',
    setFor: 'Tacho eingestellt auf Umfang [m]',
    links: 'Anzahl der Kettenglieder',
    pitch: 'Kettenteilung [mm]',
    chainPinion: 'Kette läuft auf Ritzel [Z]',
    chainSprocket: 'und Kettenrad [Z]',
    tyreSize: 'Reifengröße:',
    useTyre: 'Abrollumfang übernehmen',
    useRollOut: 'Umfang übernehmen',
    setForExample: '1,7 oder 2.75-16',
    speedometerHint:
        'Der Umfang oder die Reifengröße, für die der Tacho richtig anzeigte; jetzt gilt der Radumfang oben.',
    chainTitle: 'Kette am Motorrad',
    chainHint:
        'Mit der Anzahl der Kettenglieder sagt der Rechner, welche Kette Ritzel und Kettenrad aus den Feldern oben brauchen.',
    limit: 'Höchstdrehzahl',
    limitHint: 'Leer: ohne Grenze',
    resultStale:
        'Das Ergebnis und alles darunter gehören zu früher eingegebenen Werten; „Motordrehzahl berechnen“ rechnet sie neu.',
    gearTableCaption: 'Drehzahl bei dieser Geschwindigkeit',
    gearColumn: 'Einge\u00adlegter Gang',
    // Soft hyphens where a phone's narrow table may break a long word.
    engineSpeedColumn: 'Motor\u00addrehzahl',
    limitSpeedColumn: 'Tempo bei Höchst\u00addrehzahl',
    differenceColumn: 'Unter\u00adschied zur vorigen',
    previous: 'vorige Berechnung',
    matrixCaption: 'Drehzahl nach Ritzel und Kettenrad',
    sprocket: 'Kettenrad',
    pinion: 'Ritzel',
    teethUnit: 'Z',
    matrixHint:
        'Motordrehzahl bei der eingegebenen Fahrgeschwindigkeit und dem eingelegten Gang. Eine gewählte Zelle übernimmt ihr Ritzel und Kettenrad in die Berechnung.',
    matrixLimitNote: ' Hinterlegte Zellen liegen über der Höchstdrehzahl.',
    copyLink: 'Link kopieren',
    share: 'Teilen',
    print: 'Drucken',
    linkField: 'Link zu diesem Setup',
    hearingTitle: 'Drehzahl nach Gehör',
    hearingHow:
        'Das Handy an den Auspuff halten und das Gas konstant halten. Das Geräusch wird nur live ausgewertet: Nichts wird aufgenommen, gespeichert oder gesendet.',
    hearingRange: 'Drehzahlbereich',
    hearingWhole: '900–12.000 U/min',
    hearingAround: 'Um die berechnete Drehzahl',
    hearingIdle: 'Leerlauf (900–3000 U/min)',
    hearingEngine: 'Motor',
    singleTwoStroke: 'Einzylinder-Zweitakter',
    twinTwoStroke: 'Zweizylinder-Zweitakter',
    singleFourStroke: 'Einzylinder-Viertakter',
    fourCylinderFourStroke: 'Vierzylinder-Viertakter',
    heardRpm: 'Drehzahl nach Gehör [U/min]:',
    heardAsLimit: 'Als Höchstdrehzahl übernehmen',
    hearingPlot:
        'Wie sich das Geräusch mit der Periode wiederholt: Die durchgezogene Linie markiert die Dauer einer Motorumdrehung, die gestrichelten ihre Vielfachen.',
    setupsTitle: 'Gespeicherte Setups',
    setupName: 'Name des Setups:',
    setupNameExample: 'Opas Pionýr 21',
    saveSetup: 'Setup speichern',
    setupsHint:
        'Speichert alles Eingegebene: die Felder der Berechnung, die Höchstdrehzahl, den Reifen, den Tacho und die Kette.',
    noSetups: 'Noch kein Setup gespeichert.',
    exportSetups: 'In Datei speichern',
    importSetups: 'Aus Datei laden',
    removedSetups: 'Entfernte Setups',
    removedHint:
        'Gelöschte und überschriebene Setups werden hier 30 Tage aufbewahrt; „Wiederherstellen“ holt sie in die Liste zurück.',
    version: 'Motordrehzahl Jawa, Version',
    // Said once, when every page and part is kept on the device.
    offlineReady:
        'Alles ist auf dem Gerät gespeichert: Die Seite funktioniert jetzt auch ohne Netz.',
};

export const app = {
    name: 'Motordrehzahl Jawa',
    shortName: 'Drehzahl',
    description: 'Motordrehzahl für Jawa 20, 21 und 23 berechnen',
};

export const calculator = {
    gearNote: 'Der eingelegte Gang muss 1, 2 oder 3 sein.',
    limitGiven: 'Ausgefüllt: Tabelle, Diagramm und Matrix rechnen mit dieser Höchstdrehzahl.',
    notLoaded:
        'Der Rechner konnte nicht geladen werden. Prüfen Sie die Internetverbindung und versuchen Sie es erneut',
    noWebAssembly:
        'Dieser Browser kann kein WebAssembly, ohne das der Rechner nicht funktioniert. Öffnen Sie die Seite in einem neueren Browser',
};

export const helpers = {
    unusualCircumference:
        'Ungewöhnlicher Umfang: Die Räder der Jawa 20, 21 und 23 haben meist {lowest}–{highest} m Umfang.',
    unusualShift:
        'Ungewöhnliche Verschiebung: Die Kettenspanner verschieben das Hinterrad meist höchstens um {most} mm.',
    unusable:
        'Feld „{field}“: „{typed}“ ist nicht verwendbar; geben Sie {expected} ein, zum Beispiel {example}',
    expected: {
        pitch: 'die Teilung in Millimetern größer als null',
        links: 'eine ganze Anzahl Glieder größer als null',
        teeth: 'eine Zähnezahl größer als null',
        turns: 'eine Anzahl Radumdrehungen größer als null',
        distance: 'die Strecke in Metern größer als null',
        indicated: 'die Tachoanzeige, null oder mehr',
        setFor: 'den Radumfang in Metern größer als null oder eine Reifengröße',
        circumference: 'den Radumfang in Metern größer als null',
    },
    notATyreSize:
        '„{typed}“ ist keine Reifengröße, wie sie auf der Reifenflanke steht, zum Beispiel {example} oder 90/90-16',
    chainTooShort:
        'Eine Kette mit {links} Gliedern ist für Ritzel {pinion} und Kettenrad {sprocket} zu kurz',
    outOfRange:
        '{result} liegt außerhalb des Bereichs, der sich darstellen lässt; prüfen Sie die eingegebenen Werte',
    results: {
        rollOut: 'Der Umfang aus der Abrollmessung',
        chain: 'Die Kettenlänge oder die Achsverschiebung',
        trueSpeed: 'Die tatsächliche Geschwindigkeit',
        dialError: 'Die Tachoabweichung',
    },
};

// What the helpers under the circumference answer: their figures, and the question before an
// unusual circumference is put in (the code that says them arrives when the rider reaches for them).
export const helperAnswers = {
    tyre: 'Freier Umfang {free} m, Abrollumfang {rolling} m',
    rollOut: 'Umfang {circumference} m',
    trueSpeed: 'Tatsächliche Geschwindigkeit {speed} km/h; {error}.',
    dialExact: 'der Tacho zeigt genau',
    dialLess: 'der Tacho zeigt {percent}\u00a0% zu wenig',
    dialMore: 'der Tacho zeigt {percent}\u00a0% zu viel',
    askUnusual: 'Ungewöhnlichen Umfang übernehmen?',
    askUnusualMessage: '{unusual} Trotzdem {circumference} m in das Feld „{field}“ übernehmen?',
    keepCircumference: 'Nicht übernehmen',
    takeCircumference: 'Übernehmen',
};

export const chain = {
    links: { one: '{count} Glied', other: '{count} Glieder' },
    pair: 'Ritzel {pinion} und Kettenrad {sprocket}',
    odd: ' (ungerade Anzahl, also mit gekröpftem Glied)',
    fresh: 'Neue Kette ohne gekröpftes Glied: {links}.',
    tooShort: '{pair}: Die vorhandene Kette aus {links} Gliedern{odd} reicht dafür nicht. {fresh}',
    stays: '{pair}: Mit der vorhandenen Kette aus {links} Gliedern{odd} bleibt die Hinterachse, wo sie ist. {fresh}',
    forwards:
        '{pair}: Mit der vorhandenen Kette aus {links} Gliedern{odd} wandert die Hinterachse {distance} mm nach vorn.',
    backwards:
        '{pair}: Mit der vorhandenen Kette aus {links} Gliedern{odd} wandert die Hinterachse {distance} mm nach hinten.',
};

export const gearing = {
    gears: ['1. Gang', '2. Gang', '3. Gang'],
    overLimit: 'über dem Limit',
    chartTitle: 'Motordrehzahl nach Fahrgeschwindigkeit im 1. bis 3. Gang',
    speedAxis: 'Fahrgeschwindigkeit [km/h]',
    rpmAxis: 'Motordrehzahl [U/min]',
    leavingOne: 'Die Linie des {gear}. Gangs läuft über den oberen Rand des Diagramms hinaus.',
    leavingMany:
        'Die Linien des {gears} und {last} Gangs laufen über den oberen Rand des Diagramms hinaus.',
    // The change from the setup beside: its rpm, with its per cent where there is one.
    difference: '{rpm} U/min',
    differencePercent: '{rpm} U/min ({percent}\u00a0%)',
    // A gear's line named at its end.
    lineLabel: '{gear}.',
    leavingGear: '{gear}.',
    leavingJoin: ', ',
    comparedSetup: 'Setup „{name}“',
    comparedPress: 'vorige Berechnung',
    comparedWith:
        'Unterschied zu: {whose} (Ritzel {pinion}, Kettenrad {sprocket}, Primärübersetzung {primary}, Radumfang {circumference} m).',
    differenceFromSetup: 'Unterschied zum Setup „{name}“',
};

export const sheet = {
    noResult:
        'Die Felder auf diesem Blatt ergeben kein Ergebnis: {reason} Alles darunter stammt aus der letzten Berechnung, die ein Ergebnis ergab.',
    notANumber: '„{typed}“ im Feld {field} ist keine Zahl.',
    EZeroDivide: 'Die Berechnung teilt durch null.',
    EInvalidOp: 'Die Berechnung hat kein gültiges Ergebnis.',
    EOverflow: 'Das Ergebnis ist zu groß.',
    printed: 'Gedruckt am {date}',
    setup: 'Setup „{name}“, gedruckt am {date}',
    changedSetup: 'Nach Setup „{name}“, geändert; gedruckt am {date}',
};

export const links = {
    copied: 'Link kopiert.',
    copiedFromFile:
        'Link kopiert. Die Seite ist aus einer Datei geöffnet, der Link öffnet sich also nur auf diesem Computer.',
    copyByHand: 'Der Link ließ sich nicht automatisch kopieren; kopieren Sie ihn aus dem Feld:',
};

export const onDemand = {
    setups: 'Die gespeicherten Setups konnten nicht geladen werden. Prüfen Sie die Internetverbindung und versuchen Sie es erneut.',
    hearing:
        'Die Hörfunktion konnte nicht geladen werden. Prüfen Sie die Internetverbindung und versuchen Sie es erneut.',
    helpers:
        'Die Hilfen zum Radumfang konnten nicht geladen werden. Prüfen Sie die Internetverbindung und versuchen Sie es erneut.',
};

export const setups = {
    refused:
        'Der Browser hat das Speichern der Setups nicht erlaubt (privates Fenster, oder der Speicher ist voll oder abgeschaltet). Bis die Seite geschlossen wird, bleiben sie in der Liste; dauerhaft sichern Sie sie mit „In Datei speichern“.',
    noName: 'Geben Sie einen Namen für das Setup ein.',
    longName: 'Der Name des Setups ist länger als {most} Zeichen; kürzen Sie ihn.',
    fileName: 'otacky-setups.json',
    added: { one: '{count} Setup hinzugekommen', other: '{count} Setups hinzugekommen' },
    summary:
        'Ritzel {pinion}, Kettenrad {sprocket}, Primärübersetzung {primary}, Umfang {circumference} m',
    undoDelete: 'Löschen rückgängig',
    undoReplace: 'Überschreiben rückgängig',
    undoLabel: '{undo}: Setup „{name}“',
    open: 'Öffnen',
    openLabel: 'Setup „{name}“ öffnen',
    compare: 'Vergleichen',
    compareLabel: 'Mit Setup „{name}“ vergleichen',
    rename: 'Umbenennen',
    renameLabel: 'Setup „{name}“ umbenennen',
    delete: 'Löschen',
    deleteLabel: 'Setup „{name}“ löschen',
    restore: 'Wiederherstellen',
    restoreLabel: 'Setup „{name}“ wiederherstellen',
    newName: 'Neuer Name für Setup „{name}“',
    removedNote: '; {reason} {when}',
    deleted: 'gelöscht',
    replaced: 'überschrieben',
    today: 'heute',
    yesterday: 'gestern',
    daysAgo: { one: 'vor {count} Tag', other: 'vor {count} Tagen' },
    askReplace: 'Gespeichertes Setup überschreiben?',
    askReplaceMessage:
        'Das Setup „{name}“ ist schon gespeichert ({summary}). Mit dem überschreiben, was jetzt in den Feldern steht?',
    keepSaved: 'Gespeichertes behalten',
    replace: 'Überschreiben',
    keptAsWas: 'Setup „{name}“ bleibt unverändert.',
    savedOver:
        'Setup „{name}“ überschrieben; den vorigen Inhalt holt „Überschreiben rückgängig“ zurück.',
    saved: 'Setup „{name}“ gespeichert.',
    opened: 'Setup „{name}“ geöffnet.',
    comparing: 'Vergleich mit Setup „{name}“.',
    notComparing: 'Vergleich beendet.',
    nameTaken: 'Ein Setup „{name}“ ist schon gespeichert; wählen Sie einen anderen Namen.',
    renamed: 'Setup „{old}“ in „{name}“ umbenannt.',
    deletedOne: 'Setup „{name}“ gelöscht.',
    undone: 'Setup „{name}“ zurückgeholt.',
    restored: 'Setup „{name}“ wiederhergestellt.',
    restoredAs: 'Setup „{name}“ unter dem Namen „{as}“ wiederhergestellt.',
    nothingToExport: 'Es ist noch kein Setup gespeichert.',
    exported: 'Setups in die Datei {file} geschrieben.',
    tooLarge: 'zu groß für eine Setup-Datei',
    unreadable: 'nicht lesbar',
    notOurs: 'keine Setup-Datei dieser Seite',
    damaged: 'beschädigt',
    newer: 'aus einer neueren Version der Seite; öffnen Sie die Seite erneut, wenn sie aktualisiert ist',
    notImported:
        'Die Datei „{file}“ lässt sich nicht laden: {reason}. Die Setups bleiben unverändert.',
    allThere: 'Alle Setups aus der Datei „{file}“ sind schon in der Liste.',
    imported: 'Aus der Datei „{file}“: {added}.',
};

export const hearing = {
    start: 'Motor anhören',
    stop: 'Zuhören beenden',
    starting: 'Das Mikrofon startet…',
    listening: 'Zuhören läuft…',
    stopped: 'Zuhören beendet.',
    highest: 'Höchstwert seit Beginn des Zuhörens: {rpm} U/min',
    roadSpeed: 'Das sind im eingelegten Gang {speed} km/h.',
    noRoadSpeed:
        'Aus dieser Drehzahl lässt sich keine Fahrgeschwindigkeit berechnen: Prüfen Sie die Felder der Berechnung.',
    notCalculated:
        'Die Drehzahl ist noch nicht berechnet: Gehört wird im ganzen Bereich {lowest}–{highest} U/min.',
    tooShort: 'unsicher: bisher zu wenig Signal',
    noPulses:
        'unsicher: Im Geräusch sind keine regelmäßigen Auspuffstöße zu erkennen (nur Rauschen oder ein reiner Ton)',
    outsideRange: 'unsicher: Die Drehzahl liegt außerhalb des gewählten Bereichs',
    twoCandidates:
        'unsicher: Es können {lower} oder {higher} U/min sein; engen Sie den Bereich ein',
    unreadable: 'unsicher: Das Geräusch lässt sich nicht auswerten',
    tooQuiet: 'unsicher: Das Geräusch ist zu leise; das Handy näher an den Auspuff halten',
    clipped: 'unsicher: Das Signal ist übersteuert; das Handy weiter weg vom Auspuff halten',
    twoEngines: 'unsicher: zwei Motoren zu hören, {first} und {second} U/min',
    sparkCut: 'unsicher: Der Motor setzt aus (Begrenzer oder Zündung)',
    settling: 'wird geprüft…',
    unsteady: 'unsicher: Die Drehzahl ändert sich zu schnell; Gas ruhig halten',
    uncertainty: '± {rpm}',
    level: 'Lautstärke:',
    levelGood: 'in Ordnung',
    levelQuiet: 'zu leise',
    levelClipped: 'übersteuert',
    trace: 'Drehzahl der letzten {seconds} s: {lowest}–{highest} U/min (Lücken: unsicher)',
    traceEmpty: 'Drehzahl der letzten {seconds} s: noch keine sichere',
    putAsLimit: 'Als Höchstdrehzahl übernommen: {rpm} U/min, die höchste seit Beginn des Zuhörens.',
    notSecure:
        'Das Mikrofon funktioniert nur auf einer sicheren Seite (https): Öffnen Sie den Rechner über https.',
    unsupported:
        'Dieser Browser unterstützt keinen Mikrofonzugriff. Verwenden Sie einen neueren Browser.',
    refused:
        'Der Browser hat den Zugriff auf das Mikrofon nicht erlaubt. Erlauben Sie ihn für diese Seite und versuchen Sie es erneut.',
    noMicrophone:
        'Es wurde kein Mikrofon gefunden. Schließen Sie ein Mikrofon an und versuchen Sie es erneut.',
    busy: 'Das Mikrofon ist nicht verfügbar: Vielleicht benutzt es ein anderes Programm. Schließen Sie es und versuchen Sie es erneut.',
    failed: 'Das Mikrofon ließ sich nicht starten. Versuchen Sie es erneut.',
};

// What the speedometer helper says of the rule a dial must keep.
export const dial = {
    within: 'Das ist nach den Vorschriften zulässig.',
    withinUpTo:
        'Das ist nach den Vorschriften bis {speed}\u00a0km/h zulässig (Tacho {dial}\u00a0km/h), darüber nicht mehr.',
    showsLess: 'Das ist nicht zulässig: Der Tacho darf nie weniger anzeigen, als Sie fahren.',
    tooMuch:
        'Das ist nicht zulässig: mehr als 10\u00a0% plus 4\u00a0km/h; zulässig ist das nur bis {speed}\u00a0km/h (Tacho {dial}\u00a0km/h).',
};

// What the lines beside the calculator's fields say of a figure no Jawa 20, 21 or 23 has (the
// circumference's is the helpers' unusualCircumference).
export const unusualFigures = {
    speed: 'Ungewöhnliche Fahrgeschwindigkeit: Während der Fahrt ist sie größer als null.',
    pinion: 'Ungewöhnliches Ritzel: Die Ritzel der Jawa 20, 21 und 23 haben meist {lowest}–{highest} Zähne.',
    sprocket:
        'Ungewöhnliches Kettenrad: Die Kettenräder der Jawa 20, 21 und 23 haben meist {lowest}–{highest} Zähne.',
    primary:
        'Ungewöhnliche Primärübersetzung: Die Jawa 20, 21 und 23 haben meist eine Primärübersetzung von {lowest}–{highest}.',
};

// The road speed in each gear at an engine speed the rider chooses, under the gears table.
export const gearSpeeds = {
    title: 'Fahrgeschwindigkeit bei gewählter Drehzahl',
    rpm: 'Gewählte Motordrehzahl',
    takeLimit: 'Höchstdrehzahl übernehmen',
    takeHeard: 'Höchstwert nach Gehör übernehmen',
    hint: 'Geben Sie eine Drehzahl ein oder übernehmen Sie die Höchstdrehzahl aus dem Feld oben oder den Höchstwert seit Beginn des Zuhörens.',
    caption: 'Fahrgeschwindigkeit bei {rpm}\u00a0U/min',
    gearColumn: 'Gang',
    speedColumn: 'Fahr\u00adgeschwindigkeit',
    dialColumn: 'Tacho zeigt',
    unusable:
        'Feld „{field}“: „{typed}“ ist nicht verwendbar; geben Sie eine Motordrehzahl ein, zum Beispiel {example}.',
    noSpeed: 'Bei dieser Drehzahl lässt sich keine Fahrgeschwindigkeit berechnen.',
};

// The drivetrain's helpers (see cs.js).
export const drivetrain = {
    primaryHelp: 'Primärübersetzung aus den Zähnezahlen',
    pinion: 'Zähnezahl des Kurbelwellenritzels [Z]:',
    clutch: 'Zähnezahl des Kupplungsrads [Z]:',
    primary: 'Primärübersetzung {ratio}',
    usePrimary: 'Primärübersetzung übernehmen',
    wholeTeeth: 'eine ganze Zähnezahl größer als null',
    primaryResult: 'Die Primärübersetzung',
    ratiosCaption: 'Übersetzungen: primär {primary}, sekundär {secondary}',
    gearbox: 'Getriebe',
    overall: 'Gesamt\u00adübersetzung',
    overallNote:
        'Gesamtübersetzung: so oft dreht sich der Motor, während sich das Rad einmal dreht.',
    ratiosFailed: 'Aus diesen Feldern lassen sich keine Übersetzungen berechnen.',
};
