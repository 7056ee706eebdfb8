// The page's words in Slovak, as Slovak riders say them (a gear is a "rýchlosť", as in Czech; the
// sprockets are the "pastorok" and the "rozeta"). The keys are the Czech catalogue's (cs.js).

export const language = {
    code: 'sk',
    folder: 'sk/',
    locale: 'sk-SK',
    name: 'Slovensky',
    offer: 'Táto kalkulačka po slovensky',
};

export const form = {
    TForm1: 'Výpočet otáčok motora pre Jawa 20, 21, 23',
    Label1: 'Rýchlosť jazdy [km/h]:',
    Label2: 'Zaradená rýchlosť:',
    Label3: 'Obvod kolesa [m]:',
    Label4: 'Počet zubov pastorka sekundárneho prevodu [z]:',
    Label5: 'Počet zubov rozety [z]:',
    Label6: 'Otáčky motora:',
    Label8: 'Pre jazdcov a mechanikov Jawa 20, 21 a 23',
    Label9: 'Primárny prevod:',
    Label10: 'Primárny prevod „9/34“ = 3,78',
    Label11: 'Primárny prevod „11/34“ = 3,09',
    Label12: 'Primárny prevod „14/34“ = 2,43',
    Label13: 'Pri iných variantoch „primárov“ treba si primárny prevod vypočítať sám',
    Label14: 'Každý si zmeria obvod kolesa, na ktorom meria rýchlosť, a hodnotu zadá do programu',
    Label15: 'ot/min',
    Button1: 'Vypočítaj otáčky motora',
};

export const page = {
    description:
        'Kalkulačka otáčok motora pre trojrýchlostné motocykle Jawa 20, 21 a 23: z rýchlosti jazdy, zaradenej rýchlosti, obvodu kolesa, pastorka, rozety a primárneho prevodu vypočíta otáčky motora na desatiny ot/min.',
    otherLanguages: 'Stránka v ďalších jazykoch',
    speedUp: 'Zvýšiť rýchlosť jazdy',
    speedDown: 'Znížiť rýchlosť jazdy',
    gearUp: 'Zvýšiť zaradenú rýchlosť',
    gearDown: 'Znížiť zaradenú rýchlosť',
    pinionUp: 'Pridať zub pastorka',
    pinionDown: 'Ubrať zub pastorka',
    sprocketUp: 'Pridať zub rozety',
    sprocketDown: 'Ubrať zub rozety',
    turns: 'Počet otáčok kolesa pri odvalení',
    distance: 'na vzdialenosť [m]',
    indicated: 'Tachometer ukazuje [km/h]',
    setFor: 'Tachometer nastavený na obvod [m]',
    links: 'Počet článkov reťaze',
    pitch: 'Rozstup reťaze [mm]',
    chainPinion: 'Reťaz beží na pastorku [z]',
    chainSprocket: 'a na rozete [z]',
    tyreSize: 'Rozmer pneumatiky:',
    useTyre: 'Dosadiť valivý obvod',
    useRollOut: 'Dosadiť obvod',
    setForExample: '1,7 alebo 2.75-16',
    speedometerHint:
        'Obvod alebo rozmer pneumatiky, pre ktorý tachometer ukazoval správne; teraz platí obvod kolesa vyššie.',
    chainTitle: 'Reťaz na motocykli',
    chainHint:
        'Po zadaní počtu článkov reťaze výpočet povie, akú reťaz potrebuje pastorok a rozeta z polí vyššie.',
    limit: 'Najvyššie otáčky motora',
    limitHint: 'Nevyplnené: bez obmedzenia',
    resultStale:
        'Výsledok a všetko pod ním patrí k skôr zadaným hodnotám; prepočíta ich „Vypočítaj otáčky motora“.',
    gearTableCaption: 'Otáčky pri tejto rýchlosti jazdy',
    gearColumn: 'Zaradená rýchlosť',
    engineSpeedColumn: 'Otáčky motora',
    limitSpeedColumn: 'Rých\u00adlosť pri najvyš\u00adších otáč\u00adkach',
    // Soft hyphens where a phone's narrow table may break a long word.
    differenceColumn: 'Rozdiel oproti pred\u00adošlému',
    previous: 'predchádzajúci',
    matrixCaption: 'Otáčky podľa pastorka a rozety',
    sprocket: 'Rozeta',
    pinion: 'Pastorok',
    teethUnit: 'z',
    matrixHint:
        'Otáčky motora pri zadanej rýchlosti jazdy a zaradenej rýchlosti. Voľbou bunky sa jej pastorok a rozeta dosadia do výpočtu.',
    matrixLimitNote: ' Podfarbené bunky sú nad najvyššími otáčkami.',
    copyLink: 'Kopírovať odkaz',
    share: 'Zdieľať',
    print: 'Vytlačiť',
    linkField: 'Odkaz na túto zostavu',
    hearingTitle: 'Otáčky podľa zvuku',
    hearingHow:
        'Telefón držte pri výfuku a držte stály plyn. Zvuk sa len počúva: nič sa nenahráva, neukladá ani neodosiela.',
    hearingRange: 'Rozsah otáčok',
    hearingWhole: '900–12\u00a0000 ot/min',
    hearingAround: 'Okolo vypočítaných otáčok',
    hearingIdle: 'Voľnobeh (900–3000 ot/min)',
    hearingEngine: 'Motor',
    singleTwoStroke: 'jednovalec dvojtaktný',
    twinTwoStroke: 'dvojvalec dvojtaktný',
    singleFourStroke: 'jednovalec štvortaktný',
    fourCylinderFourStroke: 'štvorvalec štvortaktný',
    heardRpm: 'Otáčky podľa zvuku [ot/min]:',
    heardAsLimit: 'Dosadiť ako najvyššie otáčky',
    hearingPlot:
        'Ako sa zvuk opakuje podľa periódy: plná čiara značí čas jednej otáčky motora, čiarkované jej násobky.',
    setupsTitle: 'Uložené zostavy',
    setupName: 'Názov zostavy:',
    setupNameExample: 'Pionýr 21 po dedkovi',
    saveSetup: 'Uložiť zostavu',
    setupsHint:
        'Uloží všetko zadané: polia výpočtu, najvyššie otáčky, pneumatiku, tachometer aj reťaz.',
    noSetups: 'Zatiaľ žiadna uložená zostava.',
    exportSetups: 'Uložiť do súboru',
    importSetups: 'Načítať zo súboru',
    removedSetups: 'Odstránené zostavy',
    removedHint:
        'Zmazané a prepísané zostavy sa tu uchovávajú 30 dní; tlačidlom „Obnoviť“ sa vrátia do zoznamu.',
    version: 'Otáčky motora Jawa, verzia',
    // Said once, when every page and part is kept on the device.
    offlineReady: 'Všetko je uložené v zariadení: stránka teraz funguje aj bez signálu.',
};

export const app = {
    name: 'Otáčky motora Jawa',
    shortName: 'Otáčky',
    description: 'Výpočet otáčok motora pre Jawa 20, 21 a 23',
};

export const calculator = {
    gearNote: 'Zaradená rýchlosť musí byť 1, 2 alebo 3.',
    limitGiven: 'Vyplnené: tabuľka, graf aj matica počítajú s týmito najvyššími otáčkami.',
    notLoaded:
        'Výpočet sa nepodarilo načítať. Skontrolujte pripojenie na internet a skúste to znova',
    noWebAssembly:
        'Tento prehliadač nepozná WebAssembly, bez ktorého výpočet nefunguje. Otvorte stránku v novšom prehliadači',
};

export const helpers = {
    unusualCircumference:
        'Nezvyčajný obvod: kolesá Jawa 20, 21 a 23 majú obvykle obvod {lowest}–{highest} m.',
    unusualShift:
        'Nezvyčajný posun: napínače reťaze posunú zadné koleso obvykle najviac o {most} mm.',
    unusable: 'Pole „{field}“: „{typed}“ sa nedá použiť; zadajte {expected}, napríklad {example}',
    expected: {
        pitch: 'rozstup v milimetroch väčší ako nula',
        links: 'celý počet článkov väčší ako nula',
        teeth: 'počet zubov väčší ako nula',
        turns: 'počet otáčok kolesa väčší ako nula',
        distance: 'vzdialenosť v metroch väčšiu ako nula',
        indicated: 'rýchlosť z tachometra, nula alebo viac',
        setFor: 'obvod kolesa v metroch väčší ako nula alebo rozmer pneumatiky',
        circumference: 'obvod kolesa v metroch väčší ako nula',
    },
    notATyreSize:
        '„{typed}“ nie je rozmer pneumatiky, aký je na jej bočnici, napríklad {example} alebo 90/90-16',
    chainTooShort:
        'Reťaz so {links} článkami je na pastorok {pinion} a rozetu {sprocket} príliš krátka',
    outOfRange: '{result} vychádza mimo rozsahu, ktorý sa dá zapísať; skontrolujte zadané hodnoty',
    results: {
        rollOut: 'Obvod z odvalenia',
        chain: 'Dĺžka reťaze alebo posun osi',
        trueSpeed: 'Skutočná rýchlosť',
        dialError: 'Odchýlka tachometra',
    },
};

// What the helpers under the circumference answer: their figures, and the question before an
// unusual circumference is put in (the code that says them arrives when the rider reaches for them).
export const helperAnswers = {
    tyre: 'Voľný obvod {free} m, valivý {rolling} m',
    rollOut: 'Obvod {circumference} m',
    trueSpeed: 'Skutočná rýchlosť {speed} km/h; {error}.',
    dialExact: 'tachometer ukazuje presne',
    dialLess: 'tachometer ukazuje o {percent}\u00a0% menej',
    dialMore: 'tachometer ukazuje o {percent}\u00a0% viac',
    askUnusual: 'Dosadiť nezvyčajný obvod?',
    askUnusualMessage: '{unusual} Dosadiť napriek tomu {circumference} m do poľa „{field}“?',
    keepCircumference: 'Nedosadzovať',
    takeCircumference: 'Dosadiť',
};

export const chain = {
    links: { one: '{count} článok', few: '{count} články', other: '{count} článkov' },
    pair: 'Pastorok {pinion} a rozeta {sprocket}',
    odd: ' (nepárny počet, teda s prechodovým článkom)',
    fresh: 'Nová reťaz bez prechodového článku: {links}.',
    tooShort: '{pair}: reťaz so {links} článkami z motocykla{odd} na ne nestačí. {fresh}',
    stays: '{pair}: s reťazou so {links} článkami z motocykla{odd} zostane zadná os na mieste. {fresh}',
    forwards:
        '{pair}: s reťazou so {links} článkami z motocykla{odd} sa zadná os posunie o {distance} mm dopredu.',
    backwards:
        '{pair}: s reťazou so {links} článkami z motocykla{odd} sa zadná os posunie o {distance} mm dozadu.',
};

export const gearing = {
    gears: ['1. rýchlosť', '2. rýchlosť', '3. rýchlosť'],
    overLimit: 'nad limitom',
    chartTitle: 'Otáčky motora podľa rýchlosti jazdy pre 1. až 3. rýchlosť',
    speedAxis: 'Rýchlosť jazdy [km/h]',
    rpmAxis: 'Otáčky motora [ot/min]',
    leavingOne: 'Čiara {gear}. rýchlosti vedie ďalej nad horný okraj grafu.',
    leavingMany: 'Čiary {gears} a {last} rýchlosti vedú ďalej nad horný okraj grafu.',
    // The change from the setup beside: its rpm, with its per cent where there is one.
    difference: '{rpm} ot/min',
    differencePercent: '{rpm} ot/min ({percent}\u00a0%)',
    // A gear's line named at its end.
    lineLabel: '{gear}.',
    leavingGear: '{gear}.',
    leavingJoin: ', ',
    comparedSetup: 'zostava „{name}“',
    comparedPress: 'predchádzajúci výpočet',
    comparedWith:
        'Rozdiel oproti: {whose} (pastorok {pinion}, rozeta {sprocket}, primárny prevod {primary}, obvod kolesa {circumference} m).',
    differenceFromSetup: 'Rozdiel oproti zostave „{name}“',
};

export const sheet = {
    noResult:
        'Polia na tomto liste nedávajú výsledok: {reason} Všetko pod nimi je z posledného výpočtu, ktorý výsledok dal.',
    notANumber: '„{typed}“ v poli {field} nie je číslo.',
    EZeroDivide: 'Výpočet delí nulou.',
    EInvalidOp: 'Výpočet nemá platný výsledok.',
    EOverflow: 'Výsledok je príliš veľký.',
    printed: 'Vytlačené {date}',
    setup: 'Zostava „{name}“, vytlačené {date}',
    changedSetup: 'Podľa zostavy „{name}“, upravené; vytlačené {date}',
};

export const links = {
    copied: 'Odkaz skopírovaný.',
    copiedFromFile:
        'Odkaz skopírovaný. Stránka je otvorená zo súboru, takže odkaz otvorí len tento počítač.',
    copyByHand: 'Odkaz sa nepodarilo skopírovať automaticky; skopírujte ho z poľa:',
};

export const onDemand = {
    setups: 'Uložené zostavy sa nepodarilo načítať. Skontrolujte pripojenie na internet a skúste to znova.',
    hearing:
        'Počúvanie sa nepodarilo načítať. Skontrolujte pripojenie na internet a skúste to znova.',
    helpers:
        'Pomocníkov k obvodu kolesa sa nepodarilo načítať. Skontrolujte pripojenie na internet a skúste to znova.',
};

export const setups = {
    refused:
        'Prehliadač nedovolil zostavy uložiť (súkromné okno, alebo je úložisko plné či vypnuté). Do zatvorenia stránky zostávajú v zozname; natrvalo ich uchováte tlačidlom „Uložiť do súboru“.',
    noName: 'Zadajte názov zostavy.',
    longName: 'Názov zostavy je dlhší ako {most} znakov; skráťte ho.',
    fileName: 'otacky-zostavy.json',
    added: {
        one: 'pribudla {count} zostava',
        few: 'pribudli {count} zostavy',
        other: 'pribudlo {count} zostáv',
    },
    summary: 'pastorok {pinion}, rozeta {sprocket}, primár {primary}, obvod {circumference} m',
    undoDelete: 'Vrátiť zmazanie',
    undoReplace: 'Vrátiť prepísanie',
    undoLabel: '{undo} zostavy „{name}“',
    open: 'Otvoriť',
    openLabel: 'Otvoriť zostavu „{name}“',
    compare: 'Porovnať',
    compareLabel: 'Porovnať so zostavou „{name}“',
    rename: 'Premenovať',
    renameLabel: 'Premenovať zostavu „{name}“',
    delete: 'Zmazať',
    deleteLabel: 'Zmazať zostavu „{name}“',
    restore: 'Obnoviť',
    restoreLabel: 'Obnoviť zostavu „{name}“',
    newName: 'Nový názov zostavy „{name}“',
    removedNote: '; {reason} {when}',
    deleted: 'zmazaná',
    replaced: 'prepísaná',
    today: 'dnes',
    yesterday: 'včera',
    daysAgo: { one: 'pred {count} dňom', few: 'pred {count} dňami', other: 'pred {count} dňami' },
    askReplace: 'Prepísať uloženú zostavu?',
    askReplaceMessage:
        'Zostava „{name}“ už je uložená ({summary}). Prepísať ju tým, čo je teraz v poliach?',
    keepSaved: 'Ponechať uloženú',
    replace: 'Prepísať',
    keptAsWas: 'Zostava „{name}“ zostala, ako bola.',
    savedOver:
        'Zostava „{name}“ prepísaná; predchádzajúci obsah vráti tlačidlo „Vrátiť prepísanie“.',
    saved: 'Zostava „{name}“ uložená.',
    opened: 'Otvorená zostava „{name}“.',
    comparing: 'Porovnanie so zostavou „{name}“.',
    notComparing: 'Porovnávanie skončilo.',
    nameTaken: 'Zostava „{name}“ už je uložená; zvoľte iný názov.',
    renamed: 'Zostava „{old}“ premenovaná na „{name}“.',
    deletedOne: 'Zostava „{name}“ zmazaná.',
    undone: 'Zostava „{name}“ vrátená.',
    restored: 'Zostava „{name}“ obnovená.',
    restoredAs: 'Zostava „{name}“ obnovená pod názvom „{as}“.',
    nothingToExport: 'Zatiaľ nie je uložená žiadna zostava.',
    exported: 'Zostavy zapísané do súboru {file}.',
    tooLarge: 'je príliš veľký na súbor zostáv',
    unreadable: 'nepodarilo sa ho prečítať',
    notOurs: 'nie je to súbor zostáv z tejto stránky',
    damaged: 'je poškodený',
    newer: 'je z novšej verzie stránky; otvorte ju znova, keď sa aktualizuje',
    notImported: 'Súbor „{file}“ sa nedá načítať: {reason}. Zostavy zostali, ako boli.',
    allThere: 'Všetky zostavy zo súboru „{file}“ už v zozname sú.',
    imported: 'Zo súboru „{file}“ {added}.',
};

export const hearing = {
    start: 'Počúvať motor',
    stop: 'Prestať počúvať',
    starting: 'Spúšťa sa mikrofón…',
    listening: 'Počúva sa…',
    stopped: 'Počúvanie skončilo.',
    highest: 'Najvyššie otáčky od začiatku počúvania: {rpm} ot/min',
    roadSpeed: 'To je v zaradenej rýchlosti {speed} km/h.',
    noRoadSpeed: 'Rýchlosť jazdy z týchto otáčok sa nedá vypočítať: skontrolujte polia výpočtu.',
    notCalculated:
        'Otáčky ešte nie sú vypočítané: počúva sa v celom rozsahu {lowest}–{highest} ot/min.',
    tooShort: 'neisté: zatiaľ málo zvuku',
    noPulses: 'neisté: vo zvuku nie sú pravidelné pulzy výfuku (len šum alebo tón)',
    outsideRange: 'neisté: otáčky sú mimo zvoleného rozsahu',
    twoCandidates: 'neisté: môže to byť {lower} alebo {higher} ot/min; zúžte rozsah',
    unreadable: 'neisté: zvuk sa nedá vyhodnotiť',
    tooQuiet: 'neisté: zvuk je príliš tichý; dajte telefón bližšie k výfuku',
    clipped: 'neisté: zvuk je prebudený; dajte telefón ďalej od výfuku',
    twoEngines: 'neisté: počuť dva motory, {first} a {second} ot/min',
    sparkCut: 'neisté: motor vynecháva (obmedzovač alebo zapaľovanie)',
    settling: 'overujem…',
    unsteady: 'neisté: otáčky sa menia príliš rýchlo; držte stály plyn',
    uncertainty: '± {rpm}',
    level: 'Hlasitosť:',
    levelGood: 'v poriadku',
    levelQuiet: 'príliš potichu',
    levelClipped: 'prebudené',
    trace: 'Otáčky za posledných {seconds} s: {lowest}–{highest} ot/min (medzery: neisté)',
    traceEmpty: 'Otáčky za posledných {seconds} s: zatiaľ žiadne isté',
    putAsLimit: 'Do najvyšších otáčok dosadené {rpm} ot/min, najvyššie od začiatku počúvania.',
    notSecure:
        'Mikrofón sa dá použiť len na zabezpečenej stránke (https): otvorte kalkulačku cez https.',
    unsupported: 'Tento prehliadač nepodporuje mikrofón. Použite novší prehliadač.',
    refused:
        'Prehliadač nedovolil použiť mikrofón. Povoľte mikrofón pre túto stránku a skúste to znova.',
    noMicrophone: 'Nenašiel sa žiadny mikrofón. Pripojte mikrofón a skúste to znova.',
    busy: 'Mikrofón sa nedá použiť: možno ho používa iný program. Zatvorte ho a skúste to znova.',
    failed: 'Mikrofón sa nepodarilo spustiť. Skúste to znova.',
};

// What the speedometer helper says of the rule a dial must keep.
export const dial = {
    within: 'To pravidlá dovoľujú.',
    withinUpTo:
        'To pravidlá dovoľujú do {speed}\u00a0km/h (na tachometri {dial}\u00a0km/h), vyššie už nie.',
    showsLess: 'To pravidlá nedovoľujú: tachometer nesmie ukazovať menej, než idete.',
    tooMuch:
        'To pravidlá nedovoľujú: viac než o 10\u00a0% a 4\u00a0km/h; dovoľujú to len do {speed}\u00a0km/h (na tachometri {dial}\u00a0km/h).',
};

// What the lines beside the calculator's fields say of a figure no Jawa 20, 21 or 23 has (the
// circumference's is the helpers' unusualCircumference).
export const unusualFigures = {
    speed: 'Nezvyčajná rýchlosť: za jazdy je rýchlosť väčšia ako nula.',
    pinion: 'Nezvyčajný pastorok: pastorky Jawa 20, 21 a 23 majú obvykle {lowest}–{highest} zubov.',
    sprocket: 'Nezvyčajná rozeta: rozety Jawa 20, 21 a 23 majú obvykle {lowest}–{highest} zubov.',
    primary:
        'Nezvyčajný primárny prevod: Jawa 20, 21 a 23 majú obvykle primárny prevod {lowest}–{highest}.',
};

// The road speed in each gear at an engine speed the rider chooses, under the gears table.
export const gearSpeeds = {
    title: 'Rýchlosť jazdy pri zvolených otáčkach',
    rpm: 'Zvolené otáčky motora',
    takeLimit: 'Dosadiť najvyššie otáčky',
    takeHeard: 'Dosadiť najvyššie otáčky podľa zvuku',
    hint: 'Zadajte otáčky motora alebo dosaďte najvyššie otáčky z poľa vyššie či najvyššie otáčky od začiatku počúvania.',
    caption: 'Rýchlosť jazdy pri {rpm}\u00a0ot/min',
    gearColumn: 'Zaradená rýchlosť',
    speedColumn: 'Rýchlosť jazdy',
    dialColumn: 'Tachometer ukazuje',
    unusable:
        'Pole „{field}“: „{typed}“ sa nedá použiť; zadajte otáčky motora, napríklad {example}.',
    noSpeed: 'Pri týchto otáčkach sa rýchlosť jazdy nedá vypočítať.',
};

// The drivetrain's helpers (see cs.js).
export const drivetrain = {
    primaryHelp: 'Primárny prevod z počtu zubov',
    pinion: 'Počet zubov pastorka na kľukovom hriadeli [z]:',
    clutch: 'Počet zubov spojkového kolesa [z]:',
    primary: 'Primárny prevod {ratio}',
    usePrimary: 'Dosadiť primárny prevod',
    wholeTeeth: 'celý počet zubov väčší ako nula',
    primaryResult: 'Primárny prevod',
    ratiosCaption: 'Prevody: primárny {primary}, sekundárny {secondary}',
    gearbox: 'Prevodovka',
    overall: 'Celkový prevod',
    overallNote: 'Celkový prevod: koľkokrát sa otočí motor, kým sa koleso otočí raz.',
    ratiosFailed: 'Prevody z týchto polí sa nedajú vypočítať.',
};
