// The page's words in Polish, as Polish riders say them (of the Jawa, and of the Romet Ogar 200
// with the same engine): "bieg" for a gear, "zębatka zdawcza" and "zębatka tylna" for the
// sprockets, "obr/min". The keys are the Czech catalogue's (cs.js).

export const language = {
    code: 'pl',
    folder: 'pl/',
    locale: 'pl-PL',
    name: 'Polski',
    offer: 'Ten kalkulator po polsku',
};

export const form = {
    TForm1: 'Obliczanie obrotów silnika dla Jawy 20, 21, 23',
    Label1: 'Prędkość jazdy [km/h]:',
    Label2: 'Włączony bieg:',
    Label3: 'Obwód koła [m]:',
    Label4: 'Liczba zębów zębatki zdawczej [z]:',
    Label5: 'Liczba zębów zębatki tylnej [z]:',
    Label6: 'Obroty silnika:',
    Label8: 'Dla motocyklistów i mechaników Jawy 20, 21 i 23',
    Label9: 'Przełożenie pierwotne:',
    Label10: 'Przełożenie pierwotne „9/34” = 3,78',
    Label11: 'Przełożenie pierwotne „11/34” = 3,09',
    Label12: 'Przełożenie pierwotne „14/34” = 2,43',
    Label13:
        'Przy innych wariantach napędu pierwotnego trzeba samemu obliczyć przełożenie pierwotne',
    Label14:
        'Każdy sam mierzy obwód koła, na którym mierzy prędkość, i wpisuje wartość do programu',
    Label15: 'obr/min',
    Button1: 'Oblicz obroty silnika',
};

export const page = {
    description:
        'Kalkulator obrotów silnika do trzybiegowych motocykli Jawa 20, 21 i 23: z prędkości jazdy, włączonego biegu, obwodu koła, zębatek i przełożenia pierwotnego oblicza obroty silnika z dokładnością do dziesiątych obr/min.',
    otherLanguages: 'Strona w innych językach',
    speedUp: 'Zwiększ prędkość jazdy',
    speedDown: 'Zmniejsz prędkość jazdy',
    gearUp: 'Wyższy bieg',
    gearDown: 'Niższy bieg',
    pinionUp: 'Dodaj ząb zębatki zdawczej',
    pinionDown: 'Odejmij ząb zębatki zdawczej',
    sprocketUp: 'Dodaj ząb zębatki tylnej',
    sprocketDown: 'Odejmij ząb zębatki tylnej',
    turns: 'Liczba obrotów koła przy przetaczaniu',
    distance: 'na odcinku [m]',
    indicated: 'Prędkościomierz wskazuje [km/h]',
    setFor: 'Prędkościomierz ustawiony na obwód [m]',
    links: 'Liczba ogniw łańcucha',
    pitch: 'Podziałka łańcucha [mm]',
    chainPinion: 'Łańcuch chodzi na zębatce zdawczej [z]',
    chainSprocket: 'i na zębatce tylnej [z]',
    tyreSize: 'Rozmiar opony:',
    useTyre: 'Wstaw obwód toczny',
    useRollOut: 'Wstaw obwód',
    setForExample: '1,7 albo 2.75-16',
    speedometerHint:
        'Obwód albo rozmiar opony, dla którego prędkościomierz wskazywał prawidłowo; obecny obwód koła jest podany wyżej.',
    chainTitle: 'Łańcuch w motocyklu',
    chainHint:
        'Po wpisaniu liczby ogniw łańcucha obliczenie powie, jakiego łańcucha potrzebują zębatki z pól powyżej.',
    limit: 'Maksymalne obroty silnika',
    limitHint: 'Puste: bez ograniczenia',
    resultStale:
        'Wynik i wszystko pod nim dotyczą wcześniej wpisanych wartości; przeliczy je „Oblicz obroty silnika”.',
    gearTableCaption: 'Obroty przy tej prędkości',
    gearColumn: 'Bieg',
    engineSpeedColumn: 'Obroty silnika',
    // Soft hyphens where a phone's narrow table may break a long word.
    limitSpeedColumn: 'Prędkość przy maksy\u00admalnych obrotach',
    differenceColumn: 'Różnica względem poprzed\u00adniego',
    previous: 'poprzednie',
    matrixCaption: 'Obroty według zębatek',
    sprocket: 'Zębatka tylna',
    pinion: 'Zębatka zdawcza',
    teethUnit: 'z',
    matrixHint:
        'Obroty silnika przy wpisanej prędkości jazdy i włączonym biegu. Wybranie komórki wstawia jej zębatki do obliczenia.',
    matrixLimitNote: ' Wyróżnione kolorem komórki są powyżej maksymalnych obrotów.',
    copyLink: 'Kopiuj link',
    share: 'Udostępnij',
    print: 'Drukuj',
    linkField: 'Link do tego zestawu',
    hearingTitle: 'Obroty z dźwięku',
    hearingHow:
        'Trzymaj telefon przy wydechu i utrzymuj stały gaz. Dźwięk jest analizowany tylko na bieżąco: nic nie jest nagrywane, zapisywane ani wysyłane.',
    hearingRange: 'Zakres obrotów',
    hearingWhole: '900–12\u00a0000 obr/min',
    hearingAround: 'Wokół obliczonych obrotów',
    hearingIdle: 'Wolne obroty (900–3000 obr/min)',
    hearingEngine: 'Silnik',
    singleTwoStroke: 'jednocylindrowy dwusuw',
    twinTwoStroke: 'dwucylindrowy dwusuw',
    singleFourStroke: 'jednocylindrowy czterosuw',
    fourCylinderFourStroke: 'czterocylindrowy czterosuw',
    heardRpm: 'Obroty z dźwięku [obr/min]:',
    heardAsLimit: 'Wstaw jako maksymalne obroty',
    hearingPlot:
        'Jak dźwięk się powtarza w zależności od okresu: linia ciągła oznacza czas jednego obrotu silnika, przerywane jego wielokrotności.',
    setupsTitle: 'Zapisane zestawy',
    setupName: 'Nazwa zestawu:',
    setupNameExample: 'Ogar 200 po dziadku',
    saveSetup: 'Zapisz zestaw',
    setupsHint:
        'Zapisuje wszystko, co wpisano: pola obliczenia, maksymalne obroty, oponę, prędkościomierz i łańcuch.',
    noSetups: 'Nie ma jeszcze zapisanego zestawu.',
    exportSetups: 'Zapisz do pliku',
    importSetups: 'Wczytaj z pliku',
    removedSetups: 'Usunięte zestawy',
    removedHint:
        'Usunięte i nadpisane zestawy są tu przechowywane przez 30 dni; przycisk „Przywróć” przywraca je na listę.',
    version: 'Obroty silnika Jawa, wersja',
    // Said once, when every page and part is kept on the device.
    offlineReady: 'Wszystko jest zapisane w urządzeniu: strona działa teraz także bez zasięgu.',
};

export const app = {
    name: 'Obroty silnika Jawa',
    shortName: 'Obroty',
    description: 'Obliczanie obrotów silnika dla Jawy 20, 21 i 23',
};

export const calculator = {
    gearNote: 'Bieg musi wynosić 1, 2 albo 3.',
    limitGiven: 'Wypełnione: tabela, wykres i macierz uwzględniają te najwyższe obroty.',
    notLoaded:
        'Nie udało się wczytać obliczenia. Sprawdź połączenie z internetem i spróbuj ponownie',
    noWebAssembly:
        'Ta przeglądarka nie obsługuje WebAssembly, bez którego obliczenie nie działa. Otwórz stronę w nowszej przeglądarce',
};

export const helpers = {
    unusualCircumference:
        'Nietypowy obwód: koła Jawy 20, 21 i 23 mają zwykle obwód {lowest}–{highest} m.',
    unusualShift:
        'Nietypowe przesunięcie: napinacze łańcucha przesuwają tylne koło zwykle najwyżej o {most} mm.',
    unusable: 'Pole „{field}”: „{typed}” nie nadaje się; wpisz {expected}, na przykład {example}',
    expected: {
        pitch: 'podziałkę w milimetrach większą od zera',
        links: 'całkowitą liczbę ogniw większą od zera',
        teeth: 'liczbę zębów większą od zera',
        turns: 'liczbę obrotów koła większą od zera',
        distance: 'odległość w metrach większą od zera',
        indicated: 'prędkość z prędkościomierza, zero lub więcej',
        setFor: 'obwód koła w metrach większy od zera albo rozmiar opony',
        circumference: 'obwód koła w metrach większy od zera',
    },
    notATyreSize:
        '„{typed}” to nie jest rozmiar opony, jaki jest na jej boku, na przykład {example} albo 90/90-16',
    chainTooShort:
        'Łańcuch o {links} ogniwach jest za krótki na zębatkę zdawczą {pinion} i tylną {sprocket}',
    outOfRange: '{result} wychodzi poza zakres, który da się zapisać; sprawdź wpisane wartości',
    results: {
        rollOut: 'Obwód z przetoczenia',
        chain: 'Długość łańcucha albo przesunięcie osi',
        trueSpeed: 'Rzeczywista prędkość',
        dialError: 'Odchyłka prędkościomierza',
    },
};

// What the helpers under the circumference answer: their figures, and the question before an
// unusual circumference is put in (the code that says them arrives when the rider reaches for them).
export const helperAnswers = {
    tyre: 'Obwód swobodny {free} m, toczny {rolling} m',
    rollOut: 'Obwód {circumference} m',
    trueSpeed: 'Rzeczywista prędkość {speed} km/h; {error}.',
    dialExact: 'prędkościomierz wskazuje dokładnie',
    dialLess: 'prędkościomierz wskazuje o {percent}\u00a0% mniej',
    dialMore: 'prędkościomierz wskazuje o {percent}\u00a0% więcej',
    askUnusual: 'Wstawić nietypowy obwód?',
    askUnusualMessage: '{unusual} Mimo to wstawić {circumference} m do pola „{field}”?',
    keepCircumference: 'Nie wstawiaj',
    takeCircumference: 'Wstaw',
};

export const chain = {
    links: {
        one: '{count} ogniwo',
        few: '{count} ogniwa',
        many: '{count} ogniw',
        other: '{count} ogniwa',
    },
    pair: 'Zębatka zdawcza {pinion} i tylna {sprocket}',
    odd: ' (nieparzysta liczba, więc z ogniwem przejściowym)',
    fresh: 'Nowy łańcuch bez ogniwa przejściowego: {links}.',
    tooShort: '{pair}: łańcuch z motocykla o {links} ogniwach{odd} jest na nie za krótki. {fresh}',
    stays: '{pair}: z łańcuchem z motocykla o {links} ogniwach{odd} oś tylnego koła zostaje na miejscu. {fresh}',
    forwards:
        '{pair}: z łańcuchem z motocykla o {links} ogniwach{odd} oś tylnego koła przesunie się o {distance} mm do przodu.',
    backwards:
        '{pair}: z łańcuchem z motocykla o {links} ogniwach{odd} oś tylnego koła przesunie się o {distance} mm do tyłu.',
};

export const gearing = {
    gears: ['1. bieg', '2. bieg', '3. bieg'],
    overLimit: 'powyżej limitu',
    chartTitle: 'Obroty silnika w zależności od prędkości jazdy na biegach od 1. do 3.',
    speedAxis: 'Prędkość jazdy [km/h]',
    rpmAxis: 'Obroty silnika [obr/min]',
    leavingOne: 'Linia {gear}. biegu wychodzi ponad górną krawędź wykresu.',
    leavingMany: 'Linie {gears} i {last} biegu wychodzą ponad górną krawędź wykresu.',
    // The change from the setup beside: its rpm, with its per cent where there is one.
    difference: '{rpm} obr/min',
    differencePercent: '{rpm} obr/min ({percent}\u00a0%)',
    // A gear's line named at its end.
    lineLabel: '{gear}.',
    leavingGear: '{gear}.',
    leavingJoin: ', ',
    comparedSetup: 'zestaw „{name}”',
    comparedPress: 'poprzednie obliczenie',
    comparedWith:
        'Punkt odniesienia: {whose} (zębatka zdawcza {pinion}, tylna {sprocket}, przełożenie pierwotne {primary}, obwód koła {circumference} m).',
    differenceFromSetup: 'Różnica względem zestawu „{name}”',
};

export const sheet = {
    noResult:
        'Pola na tej kartce nie dają wyniku: {reason} Wszystko pod nimi pochodzi z ostatniego obliczenia, które dało wynik.',
    notANumber: '„{typed}” w polu {field} nie jest liczbą.',
    EZeroDivide: 'Obliczenie dzieli przez zero.',
    EInvalidOp: 'Obliczenie nie ma poprawnego wyniku.',
    EOverflow: 'Wynik jest za duży.',
    printed: 'Wydrukowano {date}',
    setup: 'Zestaw „{name}”, wydrukowano {date}',
    changedSetup: 'Na podstawie zestawu „{name}” (ze zmianami); wydrukowano {date}',
};

export const links = {
    copied: 'Link skopiowany.',
    copiedFromFile:
        'Link skopiowany. Strona jest otwarta z pliku, więc link otworzy się tylko na tym komputerze.',
    copyByHand: 'Nie udało się skopiować linku automatycznie; skopiuj go z pola:',
};

export const onDemand = {
    setups: 'Nie udało się wczytać zapisanych zestawów. Sprawdź połączenie z internetem i spróbuj ponownie.',
    hearing:
        'Nie udało się wczytać modułu nasłuchu. Sprawdź połączenie z internetem i spróbuj ponownie.',
    helpers:
        'Nie udało się wczytać pomocników obwodu koła. Sprawdź połączenie z internetem i spróbuj ponownie.',
};

export const setups = {
    refused:
        'Przeglądarka nie pozwoliła zapisać zestawów (okno prywatne albo pamięć jest pełna lub wyłączona). Do zamknięcia strony zostają na liście; na stałe zachowasz je przyciskiem „Zapisz do pliku”.',
    noName: 'Wpisz nazwę zestawu.',
    longName: 'Nazwa zestawu jest dłuższa niż {most} znaków; skróć ją.',
    fileName: 'otacky-zestawy.json',
    added: {
        one: 'dodano {count} zestaw',
        few: 'dodano {count} zestawy',
        many: 'dodano {count} zestawów',
        other: 'dodano {count} zestawu',
    },
    summary:
        'zębatka zdawcza {pinion}, tylna {sprocket}, przełożenie pierwotne {primary}, obwód {circumference} m',
    undoDelete: 'Cofnij usunięcie',
    undoReplace: 'Cofnij nadpisanie',
    undoLabel: '{undo} zestawu „{name}”',
    open: 'Otwórz',
    openLabel: 'Otwórz zestaw „{name}”',
    compare: 'Porównaj',
    compareLabel: 'Porównaj z zestawem „{name}”',
    rename: 'Zmień nazwę',
    renameLabel: 'Zmień nazwę zestawu „{name}”',
    delete: 'Usuń',
    deleteLabel: 'Usuń zestaw „{name}”',
    restore: 'Przywróć',
    restoreLabel: 'Przywróć zestaw „{name}”',
    newName: 'Nowa nazwa zestawu „{name}”',
    removedNote: '; {reason} {when}',
    deleted: 'usunięty',
    replaced: 'nadpisany',
    today: 'dzisiaj',
    yesterday: 'wczoraj',
    daysAgo: {
        one: '{count} dzień temu',
        few: '{count} dni temu',
        many: '{count} dni temu',
        other: '{count} dnia temu',
    },
    askReplace: 'Nadpisać zapisany zestaw?',
    askReplaceMessage:
        'Zestaw „{name}” jest już zapisany ({summary}). Nadpisać go tym, co jest teraz w polach?',
    keepSaved: 'Zostaw zapisany',
    replace: 'Nadpisz',
    keptAsWas: 'Zestaw „{name}” został bez zmian.',
    savedOver:
        'Zestaw „{name}” nadpisany; poprzednią zawartość przywróci przycisk „Cofnij nadpisanie”.',
    saved: 'Zestaw „{name}” zapisany.',
    opened: 'Otwarto zestaw „{name}”.',
    comparing: 'Porównanie z zestawem „{name}”.',
    notComparing: 'Porównywanie zakończone.',
    nameTaken: 'Zestaw „{name}” jest już zapisany; wybierz inną nazwę.',
    renamed: 'Zmieniono nazwę zestawu „{old}” na „{name}”.',
    deletedOne: 'Zestaw „{name}” usunięty.',
    undone: 'Zestaw „{name}” przywrócony.',
    restored: 'Zestaw „{name}” przywrócony.',
    restoredAs: 'Zestaw „{name}” przywrócony pod nazwą „{as}”.',
    nothingToExport: 'Nie ma jeszcze zapisanego zestawu.',
    exported: 'Zestawy zapisane do pliku {file}.',
    tooLarge: 'jest za duży na plik zestawów',
    unreadable: 'nie udało się go odczytać',
    notOurs: 'to nie jest plik zestawów z tej strony',
    damaged: 'jest uszkodzony',
    newer: 'pochodzi z nowszej wersji strony; otwórz ją ponownie, gdy się zaktualizuje',
    notImported: 'Nie można wczytać pliku „{file}”: {reason}. Zestawy zostały bez zmian.',
    allThere: 'Wszystkie zestawy z pliku „{file}” już są na liście.',
    imported: 'Z pliku „{file}” {added}.',
};

export const hearing = {
    start: 'Słuchaj silnika',
    stop: 'Przestań słuchać',
    starting: 'Uruchamianie mikrofonu…',
    listening: 'Nasłuchiwanie…',
    stopped: 'Nasłuch zakończony.',
    highest: 'Najwyższe obroty od początku nasłuchu: {rpm} obr/min',
    roadSpeed: 'Na włączonym biegu to {speed} km/h.',
    noRoadSpeed: 'Nie da się obliczyć prędkości jazdy z tych obrotów: sprawdź pola obliczenia.',
    notCalculated:
        'Obroty nie są jeszcze obliczone: nasłuch w całym zakresie {lowest}–{highest} obr/min.',
    tooShort: 'niepewne: na razie za mało dźwięku',
    noPulses: 'niepewne: w dźwięku nie ma regularnych impulsów wydechu (tylko szum albo ton)',
    outsideRange: 'niepewne: obroty są poza wybranym zakresem',
    twoCandidates: 'niepewne: może to być {lower} albo {higher} obr/min; zawęź zakres',
    unreadable: 'niepewne: dźwięku nie da się przeanalizować',
    tooQuiet: 'niepewne: dźwięk jest za cichy; przysuń telefon bliżej wydechu',
    clipped: 'niepewne: dźwięk jest przesterowany; odsuń telefon od wydechu',
    twoEngines: 'niepewne: słychać dwa silniki, {first} i {second} obr/min',
    sparkCut: 'niepewne: silnik przerywa (ogranicznik lub zapłon)',
    settling: 'sprawdzam…',
    unsteady: 'niepewne: obroty zmieniają się za szybko; trzymaj gaz równo',
    uncertainty: '± {rpm}',
    level: 'Głośność:',
    levelGood: 'w porządku',
    levelQuiet: 'za cicho',
    levelClipped: 'przesterowane',
    trace: 'Obroty z ostatnich {seconds} s: {lowest}–{highest} obr/min (przerwy: niepewne)',
    traceEmpty: 'Obroty z ostatnich {seconds} s: jeszcze żadnych pewnych',
    putAsLimit: 'Jako maksymalne obroty wstawiono {rpm} obr/min, najwyższe od początku nasłuchu.',
    notSecure:
        'Mikrofonu można użyć tylko na zabezpieczonej stronie (https): otwórz kalkulator przez https.',
    unsupported: 'Ta przeglądarka nie obsługuje mikrofonu. Użyj nowszej przeglądarki.',
    refused:
        'Przeglądarka nie pozwoliła użyć mikrofonu. Zezwól na mikrofon dla tej strony i spróbuj ponownie.',
    noMicrophone: 'Nie znaleziono mikrofonu. Podłącz mikrofon i spróbuj ponownie.',
    busy: 'Nie można użyć mikrofonu: może zajmuje go inny program. Zamknij go i spróbuj ponownie.',
    failed: 'Nie udało się uruchomić mikrofonu. Spróbuj ponownie.',
};

// What the speedometer helper says of the rule a dial must keep.
export const dial = {
    within: 'Przepisy na to pozwalają.',
    withinUpTo:
        'Przepisy pozwalają na to do {speed}\u00a0km/h (na prędkościomierzu {dial}\u00a0km/h), powyżej już nie.',
    showsLess:
        'Przepisy na to nie pozwalają: prędkościomierz nie może wskazywać mniej, niż jedziesz.',
    tooMuch:
        'Przepisy na to nie pozwalają: więcej niż o 10\u00a0% i 4\u00a0km/h; pozwalają na to tylko do {speed}\u00a0km/h (na prędkościomierzu {dial}\u00a0km/h).',
};

// What the lines beside the calculator's fields say of a figure no Jawa 20, 21 or 23 has (the
// circumference's is the helpers' unusualCircumference).
export const unusualFigures = {
    speed: 'Nietypowa prędkość: w czasie jazdy prędkość jest większa od zera.',
    pinion: 'Nietypowa zębatka zdawcza: zębatki zdawcze Jawy 20, 21 i 23 mają zwykle {lowest}–{highest} zębów.',
    sprocket:
        'Nietypowa zębatka tylna: zębatki tylne Jawy 20, 21 i 23 mają zwykle {lowest}–{highest} zębów.',
    primary:
        'Nietypowe przełożenie pierwotne: Jawy 20, 21 i 23 mają zwykle przełożenie pierwotne {lowest}–{highest}.',
};

// The road speed in each gear at an engine speed the rider chooses, under the gears table.
export const gearSpeeds = {
    title: 'Prędkość jazdy przy wybranych obrotach',
    rpm: 'Wybrane obroty silnika',
    takeLimit: 'Wstaw maksymalne obroty',
    takeHeard: 'Wstaw najwyższe obroty z dźwięku',
    hint: 'Wpisz obroty silnika albo wstaw maksymalne obroty z pola wyżej lub najwyższe obroty od początku nasłuchu.',
    caption: 'Prędkość jazdy przy {rpm}\u00a0obr/min',
    gearColumn: 'Bieg',
    speedColumn: 'Prędkość jazdy',
    dialColumn: 'Prędkościo\u00admierz wskazuje',
    unusable:
        'Pole „{field}”: „{typed}” nie nadaje się; wpisz obroty silnika, na przykład {example}.',
    noSpeed: 'Przy tych obrotach nie da się obliczyć prędkości jazdy.',
};

// The drivetrain's helpers (see cs.js).
export const drivetrain = {
    primaryHelp: 'Przełożenie pierwotne z liczby zębów',
    pinion: 'Liczba zębów zębatki na wale korbowym [z]:',
    clutch: 'Liczba zębów koła sprzęgła [z]:',
    primary: 'Przełożenie pierwotne {ratio}',
    usePrimary: 'Wstaw przełożenie pierwotne',
    wholeTeeth: 'całkowitą liczbę zębów większą od zera',
    primaryResult: 'Przełożenie pierwotne',
    ratiosCaption: 'Przełożenia: pierwotne {primary}, wtórne {secondary}',
    gearbox: 'Skrzynia biegów',
    overall: 'Przełożenie całkowite',
    overallNote: 'Przełożenie całkowite: ile obrotów wykona silnik na jeden obrót koła.',
    ratiosFailed: 'Z tych pól nie da się obliczyć przełożeń.',
};
