// The page's words in Czech: the reference catalogue. Every other language's catalogue has exactly
// these keys, and `form` besides: the window's own captions, which the Czech page takes from the
// form itself. "{name}" marks what a text is filled in with; a text that agrees with a count has a
// form for each of the language's plural categories (Intl.PluralRules). The page's HTML takes its
// words at build time ({{section.key}} in index.html); the scripts import the sections they need.

export const language = {
    code: 'cs',
    // The page's folder in the site: the Czech page is the site's root.
    folder: '',
    // Dates on the printed sheet.
    locale: 'cs-CZ',
    // The language's own name, as the switch to it says.
    name: 'Česky',
    // The root page's offer of this language's page, worded in it.
    offer: 'Tato stránka česky',
};

// Words in the page's HTML only.
export const page = {
    description:
        'Kalkulačka otáček motoru pro třírychlostní motocykly Jawa 20, 21 a 23: z rychlosti jízdy, zařazené rychlosti, obvodu kola, pastorku, rozety a primárního převodu spočítá otáčky motoru na desetiny ot/min.',
    otherLanguages: 'Stránka v dalších jazycích',
    speedUp: 'Zvýšit rychlost jízdy',
    speedDown: 'Snížit rychlost jízdy',
    gearUp: 'Zvýšit zařazenou rychlost',
    gearDown: 'Snížit zařazenou rychlost',
    pinionUp: 'Přidat zub pastorku',
    pinionDown: 'Ubrat zub pastorku',
    sprocketUp: 'Přidat zub rozety',
    sprocketDown: 'Ubrat zub rozety',
    turns: 'Počet otáček kola při odvalení',
    distance: 'na vzdálenost [m]',
    indicated: 'Tachometr ukazuje [km/h]',
    setFor: 'Tachometr seřízen na obvod [m]',
    links: 'Počet článků řetězu',
    pitch: 'Rozteč řetězu [mm]',
    chainPinion: 'Řetěz běží na pastorku [z]',
    chainSprocket: 'a na rozetě [z]',
    tyreSize: 'Rozměr pneumatiky:',
    useTyre: 'Dosadit valivý obvod',
    useRollOut: 'Dosadit obvod',
    setForExample: '1,7 nebo 2.75-16',
    speedometerHint:
        'Obvod nebo rozměr pneumatiky, pro který tachometr ukazoval správně; nyní platí obvod kola výše.',
    chainTitle: 'Řetěz na motocyklu',
    chainHint:
        'Po zadání počtu článků řetězu řekne výpočet, jaký řetěz potřebuje pastorek a rozeta z polí výše.',
    limit: 'Nejvyšší otáčky motoru',
    limitHint: 'Nevyplněno: bez omezení',
    resultStale:
        'Výsledek a vše pod ním patří k dříve zadaným hodnotám; přepočítá je „Vypočítej otáčky motoru“.',
    gearTableCaption: 'Otáčky při této rychlosti',
    gearColumn: 'Zařazená rychlost',
    engineSpeedColumn: 'Otáčky motoru',
    // Soft hyphens where a phone's narrow table may break a long word.
    limitSpeedColumn: 'Rych\u00adlost při nej\u00advyšších otáč\u00adkách',
    differenceColumn: 'Rozdíl proti před\u00adchozímu',
    previous: 'předchozí',
    matrixCaption: 'Otáčky podle pastorku a rozety',
    sprocket: 'Rozeta',
    pinion: 'Pastorek',
    // The unit of the matrix's sprockets: the form's for teeth.
    teethUnit: 'z',
    matrixHint:
        'Otáčky motoru při zadané rychlosti jízdy a zařazené rychlosti. Volbou buňky se její pastorek a rozeta dosadí do výpočtu.',
    matrixLimitNote: ' Podbarvené buňky jsou nad nejvyššími otáčkami.',
    copyLink: 'Kopírovat odkaz',
    share: 'Sdílet',
    print: 'Vytisknout',
    linkField: 'Odkaz na tuto sestavu',
    hearingTitle: 'Otáčky podle zvuku',
    hearingHow:
        'Telefon držte u výfuku a udržujte stálý plyn. Zvuk se jen poslouchá: nic se nenahrává, neukládá ani neodesílá.',
    hearingRange: 'Rozsah otáček',
    hearingWhole: '900–12\u00a0000 ot/min',
    hearingAround: 'Kolem vypočtených otáček',
    hearingIdle: 'Volnoběh (900–3000 ot/min)',
    hearingEngine: 'Motor',
    singleTwoStroke: 'jednoválec dvoudobý',
    twinTwoStroke: 'dvouválec dvoudobý',
    singleFourStroke: 'jednoválec čtyřdobý',
    fourCylinderFourStroke: 'čtyřválec čtyřdobý',
    heardRpm: 'Otáčky podle zvuku [ot/min]:',
    heardAsLimit: 'Dosadit jako nejvyšší otáčky',
    hearingPlot:
        'Jak se zvuk opakuje podle periody: plná čára značí dobu jedné otáčky motoru, čárkované její násobky.',
    setupsTitle: 'Uložené sestavy',
    setupName: 'Název sestavy:',
    setupNameExample: 'Pionýr 21 po dědovi',
    saveSetup: 'Uložit sestavu',
    setupsHint: 'Uloží vše zadané: pole výpočtu, nejvyšší otáčky, pneumatiku, tachometr i řetěz.',
    noSetups: 'Zatím žádná uložená sestava.',
    exportSetups: 'Uložit do souboru',
    importSetups: 'Načíst ze souboru',
    removedSetups: 'Odstraněné sestavy',
    removedHint:
        'Smazané a přepsané sestavy se tu uchovávají 30 dní; tlačítkem „Obnovit“ se vrátí do seznamu.',
    version: 'Otáčky motoru Jawa, verze',
    // Said once, when every page and part is kept on the device.
    offlineReady: 'Vše je uložené v zařízení: stránka teď funguje i bez signálu.',
};

// The installed app's names.
export const app = {
    name: 'Otáčky motoru Jawa',
    shortName: 'Otáčky',
    description: 'Výpočet otáček motoru pro Jawa 20, 21 a 23',
};

export const calculator = {
    gearNote: 'Zařazená rychlost musí být 1, 2 nebo 3.',
    limitGiven: 'Vyplněno: tabulka, graf i matice počítají s těmito nejvyššími otáčkami.',
    notLoaded: 'Výpočet se nepodařilo načíst. Zkontrolujte připojení k internetu a zkuste to znovu',
    noWebAssembly:
        'Tento prohlížeč neumí WebAssembly, bez kterého výpočet nefunguje. Otevřete stránku v novějším prohlížeči',
};

// What the helpers beside the calculator (the tyre, the roll-out, the speedometer and the chain) say
// is unusual, and why one cannot answer: the chain's line under the matrix says it too.
export const helpers = {
    unusualCircumference:
        'Neobvyklý obvod: kola Jawa 20, 21 a 23 mají obvykle obvod {lowest}–{highest} m.',
    unusualShift: 'Neobvyklý posun: napínáky řetězu posunou zadní kolo obvykle nejvýš o {most} mm.',
    // Why a helper cannot answer: what the module says went wrong, and where. {field} is the
    // field's label; a number in an example is written with the page's separator.
    unusable: 'Pole „{field}“: „{typed}“ nelze použít; zadejte {expected}, například {example}',
    expected: {
        pitch: 'rozteč v milimetrech větší než nula',
        links: 'celý počet článků větší než nula',
        teeth: 'počet zubů větší než nula',
        turns: 'počet otáček kola větší než nula',
        distance: 'vzdálenost v metrech větší než nula',
        indicated: 'rychlost z tachometru, nula nebo víc',
        setFor: 'obvod kola v metrech větší než nula nebo rozměr pneumatiky',
        circumference: 'obvod kola v metrech větší než nula',
    },
    notATyreSize:
        '„{typed}“ není rozměr pneumatiky, jaký je na její bočnici, například {example} nebo 90/90-16',
    chainTooShort:
        'Řetěz o {links} článcích je na pastorek {pinion} a rozetu {sprocket} příliš krátký',
    outOfRange: '{result} vychází mimo rozsah, který lze zapsat; zkontrolujte zadané hodnoty',
    results: {
        rollOut: 'Obvod z odvalení',
        chain: 'Délka řetězu nebo posun osy',
        trueSpeed: 'Skutečná rychlost',
        dialError: 'Odchylka tachometru',
    },
};

// What the helpers under the circumference answer: their figures, and the question before an
// unusual circumference is put in (the code that says them arrives when the rider reaches for them).
export const helperAnswers = {
    tyre: 'Volný obvod {free} m, valivý {rolling} m',
    rollOut: 'Obvod {circumference} m',
    trueSpeed: 'Skutečná rychlost {speed} km/h; {error}.',
    dialExact: 'tachometr ukazuje přesně',
    dialLess: 'tachometr ukazuje o {percent}\u00a0% méně',
    dialMore: 'tachometr ukazuje o {percent}\u00a0% více',
    askUnusual: 'Dosadit neobvyklý obvod?',
    askUnusualMessage: '{unusual} Dosadit přesto {circumference} m do pole „{field}“?',
    keepCircumference: 'Nedosazovat',
    takeCircumference: 'Dosadit',
};

export const chain = {
    links: { one: '{count} článek', few: '{count} články', other: '{count} článků' },
    pair: 'Pastorek {pinion} a rozeta {sprocket}',
    odd: ' (lichý počet, tedy s přechodovým článkem)',
    fresh: 'Nový řetěz bez přechodového článku: {links}.',
    tooShort: '{pair}: řetěz o {links} článcích z motocyklu{odd} na ně nestačí. {fresh}',
    stays: '{pair}: s řetězem o {links} článcích z motocyklu{odd} zůstane zadní osa na místě. {fresh}',
    forwards:
        '{pair}: s řetězem o {links} článcích z motocyklu{odd} se zadní osa posune o {distance} mm dopředu.',
    backwards:
        '{pair}: s řetězem o {links} článcích z motocyklu{odd} se zadní osa posune o {distance} mm dozadu.',
};

export const gearing = {
    gears: ['1. rychlost', '2. rychlost', '3. rychlost'],
    overLimit: 'nad limitem',
    chartTitle: 'Otáčky motoru podle rychlosti jízdy pro 1. až 3. rychlost',
    speedAxis: 'Rychlost jízdy [km/h]',
    rpmAxis: 'Otáčky motoru [ot/min]',
    leavingOne: 'Čára {gear}. rychlosti vede dál nad horní okraj grafu.',
    leavingMany: 'Čáry {gears} a {last} rychlosti vedou dál nad horní okraj grafu.',
    // The change from the setup beside: its rpm, with its per cent where there is one.
    difference: '{rpm} ot/min',
    differencePercent: '{rpm} ot/min ({percent}\u00a0%)',
    // A gear's line named at its end.
    lineLabel: '{gear}.',
    leavingGear: '{gear}.',
    leavingJoin: ', ',
    comparedSetup: 'sestava „{name}“',
    comparedPress: 'předchozí výpočet',
    comparedWith:
        'Rozdíl proti: {whose} (pastorek {pinion}, rozeta {sprocket}, primární převod {primary}, obvod kola {circumference} m).',
    differenceFromSetup: 'Rozdíl proti sestavě „{name}“',
};

export const sheet = {
    noResult:
        'Pole na tomto listu nedávají výsledek: {reason} Vše pod nimi je z posledního výpočtu, který výsledek dal.',
    notANumber: '„{typed}“ v poli {field} není číslo.',
    EZeroDivide: 'Výpočet dělí nulou.',
    EInvalidOp: 'Výpočet nemá platný výsledek.',
    EOverflow: 'Výsledek je příliš velký.',
    printed: 'Vytištěno {date}',
    setup: 'Sestava „{name}“, vytištěno {date}',
    changedSetup: 'Podle sestavy „{name}“, upraveno; vytištěno {date}',
};

export const links = {
    copied: 'Odkaz zkopírován.',
    copiedFromFile:
        'Odkaz zkopírován. Stránka je otevřená ze souboru, takže odkaz otevře jen tento počítač.',
    copyByHand: 'Odkaz se nepodařilo zkopírovat automaticky; zkopírujte ho z pole:',
};

// What the page says when a part it fetches when the rider reaches for it does not arrive.
export const onDemand = {
    setups: 'Uložené sestavy se nepodařilo načíst. Zkontrolujte připojení k internetu a zkuste to znovu.',
    hearing: 'Poslech se nepodařilo načíst. Zkontrolujte připojení k internetu a zkuste to znovu.',
    helpers:
        'Pomocníky k obvodu kola se nepodařilo načíst. Zkontrolujte připojení k internetu a zkuste to znovu.',
};

export const setups = {
    refused:
        'Prohlížeč nedovolil sestavy uložit (soukromé okno, nebo je úložiště plné či vypnuté). Do zavření stránky zůstávají v seznamu; trvale je uchováte tlačítkem „Uložit do souboru“.',
    noName: 'Zadejte název sestavy.',
    longName: 'Název sestavy je delší než {most} znaků; zkraťte ho.',
    // The file the setups are written to, and read back from on any page.
    fileName: 'otacky-sestavy.json',
    added: {
        one: 'přibyla {count} sestava',
        few: 'přibyly {count} sestavy',
        other: 'přibylo {count} sestav',
    },
    summary: 'pastorek {pinion}, rozeta {sprocket}, primár {primary}, obvod {circumference} m',
    undoDelete: 'Vrátit smazání',
    undoReplace: 'Vrátit přepsání',
    undoLabel: '{undo} sestavy „{name}“',
    open: 'Otevřít',
    openLabel: 'Otevřít sestavu „{name}“',
    compare: 'Porovnat',
    compareLabel: 'Porovnat se sestavou „{name}“',
    rename: 'Přejmenovat',
    renameLabel: 'Přejmenovat sestavu „{name}“',
    delete: 'Smazat',
    deleteLabel: 'Smazat sestavu „{name}“',
    restore: 'Obnovit',
    restoreLabel: 'Obnovit sestavu „{name}“',
    newName: 'Nový název sestavy „{name}“',
    removedNote: '; {reason} {when}',
    deleted: 'smazána',
    replaced: 'přepsána',
    today: 'dnes',
    yesterday: 'včera',
    daysAgo: { one: 'před {count} dnem', few: 'před {count} dny', other: 'před {count} dny' },
    askReplace: 'Přepsat uloženou sestavu?',
    askReplaceMessage:
        'Sestava „{name}“ už je uložená ({summary}). Přepsat ji tím, co je teď v polích?',
    keepSaved: 'Ponechat uloženou',
    replace: 'Přepsat',
    keptAsWas: 'Sestava „{name}“ zůstala, jak byla.',
    savedOver: 'Sestava „{name}“ přepsána; předchozí obsah vrátí tlačítko „Vrátit přepsání“.',
    saved: 'Sestava „{name}“ uložena.',
    opened: 'Otevřena sestava „{name}“.',
    comparing: 'Porovnání se sestavou „{name}“.',
    notComparing: 'Porovnávání skončilo.',
    nameTaken: 'Sestava „{name}“ už je uložená; zvolte jiný název.',
    renamed: 'Sestava „{old}“ přejmenována na „{name}“.',
    deletedOne: 'Sestava „{name}“ smazána.',
    undone: 'Sestava „{name}“ vrácena.',
    restored: 'Sestava „{name}“ obnovena.',
    restoredAs: 'Sestava „{name}“ obnovena pod názvem „{as}“.',
    nothingToExport: 'Zatím není uložená žádná sestava.',
    exported: 'Sestavy zapsány do souboru {file}.',
    tooLarge: 'je příliš velký na soubor sestav',
    unreadable: 'nepodařilo se ho přečíst',
    notOurs: 'není to soubor sestav z této stránky',
    damaged: 'je poškozený',
    newer: 'je z novější verze stránky; otevřete ji znovu, až se aktualizuje',
    notImported: 'Soubor „{file}“ nelze načíst: {reason}. Sestavy zůstaly, jak byly.',
    allThere: 'Všechny sestavy ze souboru „{file}“ už v seznamu jsou.',
    imported: 'Ze souboru „{file}“ {added}.',
};

export const hearing = {
    start: 'Poslouchat motor',
    stop: 'Přestat poslouchat',
    starting: 'Spouští se mikrofon…',
    listening: 'Poslouchá se…',
    stopped: 'Poslech skončil.',
    highest: 'Nejvyšší otáčky od začátku poslechu: {rpm} ot/min',
    roadSpeed: 'To je v zařazené rychlosti {speed} km/h.',
    noRoadSpeed: 'Rychlost jízdy z těchto otáček nejde spočítat: zkontrolujte pole výpočtu.',
    notCalculated:
        'Otáčky ještě nejsou vypočtené: poslouchá se v celém rozsahu {lowest}–{highest} ot/min.',
    tooShort: 'nejisté: zatím málo zvuku',
    noPulses: 'nejisté: ve zvuku nejsou pravidelné pulsy výfuku (jen šum nebo tón)',
    outsideRange: 'nejisté: otáčky jsou mimo zvolený rozsah',
    twoCandidates: 'nejisté: může to být {lower} nebo {higher} ot/min; zužte rozsah',
    unreadable: 'nejisté: zvuk nelze vyhodnotit',
    tooQuiet: 'nejisté: zvuk je příliš tichý; dejte telefon blíž k výfuku',
    clipped: 'nejisté: zvuk je přebuzený; dejte telefon dál od výfuku',
    twoEngines: 'nejisté: jsou slyšet dva motory, {first} a {second} ot/min',
    sparkCut: 'nejisté: motor vynechává (omezovač nebo zapalování)',
    settling: 'ověřuji…',
    unsteady: 'nejisté: otáčky se mění příliš rychle; udržujte stálý plyn',
    uncertainty: '± {rpm}',
    level: 'Hlasitost:',
    levelGood: 'v pořádku',
    levelQuiet: 'příliš potichu',
    levelClipped: 'přebuzeno',
    trace: 'Otáčky za posledních {seconds} s: {lowest}–{highest} ot/min (mezery: nejisté)',
    traceEmpty: 'Otáčky za posledních {seconds} s: zatím žádné jisté',
    putAsLimit: 'Do nejvyšších otáček dosazeno {rpm} ot/min, nejvyšší od začátku poslechu.',
    notSecure:
        'Mikrofon lze použít jen na zabezpečené stránce (https): otevřete kalkulačku přes https.',
    unsupported: 'Tento prohlížeč neumí poslouchat mikrofon. Použijte novější prohlížeč.',
    refused:
        'Prohlížeč nedovolil použít mikrofon. Povolte mikrofon pro tuto stránku a zkuste to znovu.',
    noMicrophone: 'Nenašel se žádný mikrofon. Připojte mikrofon a zkuste to znovu.',
    busy: 'Mikrofon nejde použít: možná ho má jiný program. Zavřete ho a zkuste to znovu.',
    failed: 'Mikrofon se nepodařilo spustit. Zkuste to znovu.',
};

// What the speedometer helper says of the rule a dial must keep.
export const dial = {
    within: 'To pravidla dovolují.',
    withinUpTo:
        'To pravidla dovolují do {speed}\u00a0km/h (na tachometru {dial}\u00a0km/h), výš už ne.',
    showsLess: 'To pravidla nedovolují: tachometr nesmí ukazovat méně, než jedete.',
    tooMuch:
        'To pravidla nedovolují: víc než o 10\u00a0% a 4\u00a0km/h; dovolují to jen do {speed}\u00a0km/h (na tachometru {dial}\u00a0km/h).',
};

// What the lines beside the calculator's fields say of a figure no Jawa 20, 21 or 23 has (the
// circumference's is the helpers' unusualCircumference).
export const unusualFigures = {
    speed: 'Neobvyklá rychlost: za jízdy je rychlost větší než nula.',
    pinion: 'Neobvyklý pastorek: pastorky Jawa 20, 21 a 23 mají obvykle {lowest}–{highest} zubů.',
    sprocket: 'Neobvyklá rozeta: rozety Jawa 20, 21 a 23 mají obvykle {lowest}–{highest} zubů.',
    primary:
        'Neobvyklý primární převod: Jawa 20, 21 a 23 mají obvykle primární převod {lowest}–{highest}.',
};

// The road speed in each gear at an engine speed the rider chooses, under the gears table.
export const gearSpeeds = {
    title: 'Rychlost jízdy při zvolených otáčkách',
    rpm: 'Zvolené otáčky motoru',
    takeLimit: 'Dosadit nejvyšší otáčky',
    takeHeard: 'Dosadit nejvyšší otáčky podle zvuku',
    hint: 'Zadejte otáčky motoru nebo dosaďte nejvyšší otáčky z pole výše či nejvyšší otáčky od začátku poslechu.',
    caption: 'Rychlost jízdy při {rpm}\u00a0ot/min',
    gearColumn: 'Zařazená rychlost',
    speedColumn: 'Rychlost jízdy',
    dialColumn: 'Tachometr ukazuje',
    unusable: 'Pole „{field}“: „{typed}“ nelze použít; zadejte otáčky motoru, například {example}.',
    noSpeed: 'Při těchto otáčkách rychlost jízdy spočítat nejde.',
};

// The drivetrain's helpers, which come with their own part: the primary ratio from its teeth
// beside "Primární převod:", and the ratios under the gears table.
export const drivetrain = {
    primaryHelp: 'Primární převod z počtu zubů',
    pinion: 'Počet zubů pastorku na klikovém hřídeli [z]:',
    clutch: 'Počet zubů spojkového kola [z]:',
    primary: 'Primární převod {ratio}',
    usePrimary: 'Dosadit primární převod',
    wholeTeeth: 'celý počet zubů větší než nula',
    primaryResult: 'Primární převod',
    ratiosCaption: 'Převody: primární {primary}, sekundární {secondary}',
    gearbox: 'Převodovka',
    overall: 'Celkový převod',
    overallNote: 'Celkový převod: kolikrát se otočí motor, než se kolo otočí jednou.',
    ratiosFailed: 'Převody z těchto polí nelze spočítat.',
};
