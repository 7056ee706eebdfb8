// The page's words in English, as riders and collectors write them on their forums (British
// spelling: tyre): front and rear sprocket, gear, rpm, a saved bike's figures a "setup". The keys
// are the Czech catalogue's (cs.js).

export const language = {
    code: 'en',
    folder: 'en/',
    locale: 'en-GB',
    name: 'English',
    offer: 'This calculator in English',
};

export const form = {
    TForm1: 'Engine speed for the Jawa 20, 21, 23',
    Label1: 'Road speed [km/h]:',
    Label2: 'Gear engaged:',
    Label3: 'Wheel circumference [m]:',
    Label4: 'Front sprocket teeth [T]:',
    Label5: 'Rear sprocket teeth [T]:',
    Label6: 'Engine speed:',
    Label8: 'For riders and mechanics of the Jawa 20, 21 and 23',
    Label9: 'Primary ratio:',
    Label10: 'Primary ratio “9/34” = 3,78',
    Label11: 'Primary ratio “11/34” = 3,09',
    Label12: 'Primary ratio “14/34” = 2,43',
    Label13: 'With any other primary drive, work out its primary ratio yourself',
    Label14: 'Measure the circumference of the wheel your speed is measured on, and enter it here',
    Label15: 'rpm',
    Button1: 'Calculate engine speed',
};

export const page = {
    description:
        'Engine speed calculator for the three-speed Jawa 20, 21 and 23 motorcycles: from road speed, gear engaged, wheel circumference, front and rear sprocket and primary ratio it works out the engine speed to a tenth of an rpm.',
    otherLanguages: 'This page in other languages',
    speedUp: 'Increase road speed',
    speedDown: 'Decrease road speed',
    gearUp: 'Shift up',
    gearDown: 'Shift down',
    pinionUp: 'Add a tooth to the front sprocket',
    pinionDown: 'Take a tooth off the front sprocket',
    sprocketUp: 'Add a tooth to the rear sprocket',
    sprocketDown: 'Take a tooth off the rear sprocket',
    turns: 'Turns of the wheel in a roll-out',
    distance: 'over a distance of [m]',
    indicated: 'Speedometer reads [km/h]',
    setFor: 'Speedometer set for a circumference of [m]',
    links: 'Number of links',
    pitch: 'Chain pitch [mm]',
    chainPinion: 'Chain runs on a front sprocket of [T]',
    chainSprocket: 'and a rear sprocket of [T]',
    tyreSize: 'Tyre size:',
    useTyre: 'Use the rolling circumference',
    useRollOut: 'Use this circumference',
    setForExample: '1,7 or 2.75-16',
    speedometerHint:
        'The circumference, or tyre size, the speedometer read true for; the wheel circumference above is the one fitted now.',
    chainTitle: 'The chain on the bike',
    chainHint:
        'Enter the number of links, and the calculation tells you what chain the front and rear sprocket in the fields above need.',
    limit: 'Engine rev limit',
    limitHint: 'Left empty: no limit',
    resultStale:
        'The result and everything below it are for the figures typed before; “Calculate engine speed” updates them.',
    gearTableCaption: 'Engine speed at this road speed',
    gearColumn: 'Gear',
    engineSpeedColumn: 'Engine speed',
    limitSpeedColumn: 'Road speed at the rev limit',
    differenceColumn: 'Change from previous',
    previous: 'previous',
    matrixCaption: 'Engine speed by front and rear sprocket',
    sprocket: 'Rear sprocket',
    pinion: 'Front sprocket',
    teethUnit: 'T',
    matrixHint:
        'Engine speed at the road speed and gear entered. Choosing a cell puts its front and rear sprocket into the calculation.',
    matrixLimitNote: ' Shaded cells are over the rev limit.',
    copyLink: 'Copy link',
    share: 'Share',
    print: 'Print',
    linkField: 'Link to this setup',
    hearingTitle: 'Engine speed by ear',
    hearingHow:
        'Hold the phone by the exhaust and keep the throttle steady. The sound is only analysed as it comes in: nothing is recorded, stored or sent.',
    hearingRange: 'Engine speed range',
    hearingWhole: '900–12,000 rpm',
    hearingAround: 'Around the calculated engine speed',
    hearingIdle: 'Idle (900–3000 rpm)',
    hearingEngine: 'Engine',
    singleTwoStroke: 'single-cylinder two-stroke',
    twinTwoStroke: 'twin-cylinder two-stroke',
    singleFourStroke: 'single-cylinder four-stroke',
    fourCylinderFourStroke: 'four-cylinder four-stroke',
    heardRpm: 'Engine speed by ear [rpm]:',
    heardAsLimit: 'Use as the rev limit',
    hearingPlot:
        'How the sound repeats by period: the solid line marks the time of one turn of the engine, the dashed ones its multiples.',
    setupsTitle: 'Saved setups',
    setupName: 'Setup name:',
    setupNameExample: 'Grandad’s Pionýr 21',
    saveSetup: 'Save setup',
    setupsHint:
        'Saves everything entered: the calculation fields, the rev limit, the tyre, the speedometer and the chain.',
    noSetups: 'No setup saved yet.',
    exportSetups: 'Save to a file',
    importSetups: 'Load from a file',
    removedSetups: 'Removed setups',
    removedHint:
        'Deleted and overwritten setups are kept here for 30 days; “Restore” brings one back to the list.',
    version: 'Jawa engine speed, version',
    // Said once, when every page and part is kept on the device.
    offlineReady: 'Everything is stored on this device: the page now works without a signal too.',
};

export const app = {
    name: 'Jawa engine speed',
    shortName: 'Engine speed',
    description: 'Engine speed calculator for the Jawa 20, 21 and 23',
};

export const calculator = {
    gearNote: 'The gear engaged must be 1, 2 or 3.',
    limitGiven: 'Filled in: the table, the chart and the matrix use this rev limit.',
    notLoaded: 'The calculation could not be loaded. Check the internet connection and try again',
    noWebAssembly:
        'This browser has no WebAssembly, which the calculation needs. Open the page in a newer browser',
};

export const helpers = {
    unusualCircumference:
        'Unusual circumference: the wheels of the Jawa 20, 21 and 23 usually have a circumference of {lowest}–{highest} m.',
    unusualShift: 'Unusual axle shift: the chain adjusters usually allow no more than {most} mm.',
    unusable: '“{field}”: “{typed}” cannot be used; enter {expected}, for example {example}',
    expected: {
        pitch: 'the pitch in millimetres, more than zero',
        links: 'a whole number of links, more than zero',
        teeth: 'a number of teeth, more than zero',
        turns: 'a number of turns of the wheel, more than zero',
        distance: 'the distance in metres, more than zero',
        indicated: 'the speedometer reading, zero or more',
        setFor: 'the wheel circumference in metres, more than zero, or a tyre size',
        circumference: 'the wheel circumference in metres, more than zero',
    },
    notATyreSize:
        '“{typed}” is not a tyre size as written on the sidewall, for example {example} or 90/90-16',
    chainTooShort:
        'A chain of {links} links is too short for a front sprocket of {pinion} and a rear sprocket of {sprocket}',
    outOfRange: '{result} is out of range; check the figures entered',
    results: {
        rollOut: 'The roll-out circumference',
        chain: 'The chain length or the axle shift',
        trueSpeed: 'The true speed',
        dialError: 'The speedometer error',
    },
};

// What the helpers under the circumference answer: their figures, and the question before an
// unusual circumference is put in (the code that says them arrives when the rider reaches for them).
export const helperAnswers = {
    tyre: 'Free circumference {free} m, rolling {rolling} m',
    rollOut: 'Circumference {circumference} m',
    trueSpeed: 'True speed {speed} km/h; {error}.',
    dialExact: 'the speedometer reads true',
    dialLess: 'the speedometer reads {percent}% low',
    dialMore: 'the speedometer reads {percent}% high',
    askUnusual: 'Use an unusual circumference?',
    askUnusualMessage: '{unusual} Put {circumference} m into “{field}” all the same?',
    keepCircumference: 'Leave it',
    takeCircumference: 'Use it',
};

export const chain = {
    links: { one: '{count} link', other: '{count} links' },
    pair: 'Front sprocket {pinion} and rear sprocket {sprocket}',
    odd: ' (an odd number, so with an offset link)',
    fresh: 'A new chain without an offset link: {links}.',
    tooShort: '{pair}: the bike’s chain of {links} links{odd} is too short for them. {fresh}',
    stays: '{pair}: with the bike’s chain of {links} links{odd} the rear axle stays where it is. {fresh}',
    forwards:
        '{pair}: with the bike’s chain of {links} links{odd} the rear axle moves {distance} mm forward.',
    backwards:
        '{pair}: with the bike’s chain of {links} links{odd} the rear axle moves {distance} mm back.',
};

export const gearing = {
    gears: ['1st gear', '2nd gear', '3rd gear'],
    overLimit: 'over the limit',
    chartTitle: 'Engine speed by road speed in 1st to 3rd gear',
    speedAxis: 'Road speed [km/h]',
    rpmAxis: 'Engine speed [rpm]',
    leavingOne: 'The line for gear {gear} goes off the top of the chart.',
    leavingMany: 'The lines for gears {gears} and {last} go off the top of the chart.',
    // The change from the setup beside: its rpm, with its per cent where there is one.
    difference: '{rpm} rpm',
    differencePercent: '{rpm} rpm ({percent}%)',
    // A gear's line named at its end.
    lineLabel: '{gear}',
    leavingGear: '{gear}',
    leavingJoin: ', ',
    comparedSetup: 'setup “{name}”',
    comparedPress: 'the previous calculation',
    comparedWith:
        'Difference from: {whose} (front sprocket {pinion}, rear sprocket {sprocket}, primary ratio {primary}, wheel circumference {circumference} m).',
    differenceFromSetup: 'Difference from setup “{name}”',
};

export const sheet = {
    noResult:
        'The fields on this sheet give no result: {reason} Everything under them is from the last calculation that gave one.',
    notANumber: '“{typed}” in the field {field} is not a number.',
    EZeroDivide: 'The calculation divides by zero.',
    EInvalidOp: 'The calculation has no valid result.',
    EOverflow: 'The result is too large.',
    printed: 'Printed {date}',
    setup: 'Setup “{name}”, printed {date}',
    changedSetup: 'From setup “{name}”, changed; printed {date}',
};

export const links = {
    copied: 'Link copied.',
    copiedFromFile:
        'Link copied. The page is opened from a file, so the link opens on this computer only.',
    copyByHand: 'The link could not be copied automatically; copy it from the field:',
};

export const onDemand = {
    setups: 'The saved setups could not be loaded. Check the internet connection and try again.',
    hearing:
        'The listening feature could not be loaded. Check the internet connection and try again.',
    helpers:
        'The circumference helpers could not be loaded. Check the internet connection and try again.',
};

export const setups = {
    refused:
        'The browser would not store the setups (a private window, or the storage is full or turned off). They stay in the list until the page is closed; keep them for good with “Save to a file”.',
    noName: 'Enter a name for the setup.',
    longName: 'The setup name is longer than {most} characters; shorten it.',
    fileName: 'otacky-setups.json',
    added: { one: '{count} setup added', other: '{count} setups added' },
    summary:
        'front sprocket {pinion}, rear sprocket {sprocket}, primary {primary}, circumference {circumference} m',
    undoDelete: 'Undo delete',
    undoReplace: 'Undo overwrite',
    undoLabel: '{undo} of setup “{name}”',
    open: 'Open',
    openLabel: 'Open setup “{name}”',
    compare: 'Compare',
    compareLabel: 'Compare with setup “{name}”',
    rename: 'Rename',
    renameLabel: 'Rename setup “{name}”',
    delete: 'Delete',
    deleteLabel: 'Delete setup “{name}”',
    restore: 'Restore',
    restoreLabel: 'Restore setup “{name}”',
    newName: 'New name for setup “{name}”',
    removedNote: '; {reason} {when}',
    deleted: 'deleted',
    replaced: 'overwritten',
    today: 'today',
    yesterday: 'yesterday',
    daysAgo: { one: '{count} day ago', other: '{count} days ago' },
    askReplace: 'Overwrite the saved setup?',
    askReplaceMessage:
        'Setup “{name}” is already saved ({summary}). Overwrite it with what is in the fields now?',
    keepSaved: 'Keep the saved one',
    replace: 'Overwrite',
    keptAsWas: 'Setup “{name}” is unchanged.',
    savedOver: 'Setup “{name}” overwritten; “Undo overwrite” brings back what it held.',
    saved: 'Setup “{name}” saved.',
    opened: 'Setup “{name}” opened.',
    comparing: 'Comparing with setup “{name}”.',
    notComparing: 'No longer comparing.',
    nameTaken: 'A setup “{name}” is already saved; choose another name.',
    renamed: 'Setup “{old}” renamed to “{name}”.',
    deletedOne: 'Setup “{name}” deleted.',
    undone: 'Setup “{name}” brought back.',
    restored: 'Setup “{name}” restored.',
    restoredAs: 'Setup “{name}” restored as “{as}”.',
    nothingToExport: 'No setup is saved yet.',
    exported: 'Setups written to the file {file}.',
    tooLarge: 'it is too large for a file of setups',
    unreadable: 'it could not be read',
    notOurs: 'it is not a file of setups from this page',
    damaged: 'it is damaged',
    newer: 'it is from a newer version of the page; open the page again once it has updated',
    notImported: 'The file “{file}” cannot be loaded: {reason}. Your setups are unchanged.',
    allThere: 'Every setup in the file “{file}” is in the list already.',
    imported: 'From the file “{file}”: {added}.',
};

export const hearing = {
    start: 'Listen to the engine',
    stop: 'Stop listening',
    starting: 'Starting the microphone…',
    listening: 'Listening…',
    stopped: 'Stopped listening.',
    highest: 'Highest since listening started: {rpm} rpm',
    roadSpeed: 'That is {speed} km/h in the gear engaged.',
    noRoadSpeed:
        'No road speed can be worked out from this engine speed: check the calculation fields.',
    notCalculated:
        'No engine speed has been calculated yet: listening across the whole {lowest}–{highest} rpm range.',
    tooShort: 'not sure: too little sound so far',
    noPulses: 'not sure: the sound has no regular exhaust pulses (only noise or a tone)',
    outsideRange: 'not sure: the engine speed is outside the range chosen',
    twoCandidates: 'not sure: it may be {lower} or {higher} rpm; narrow the range',
    unreadable: 'not sure: the sound cannot be analysed',
    tooQuiet: 'not sure: the sound is too quiet; hold the phone closer to the exhaust',
    clipped: 'not sure: the sound is clipped; hold the phone further from the exhaust',
    twoEngines: 'not sure: two engines can be heard, {first} and {second} rpm',
    sparkCut: 'not sure: the engine is misfiring (a rev limiter or the ignition)',
    settling: 'checking…',
    unsteady: 'not sure: the engine speed changes too fast; hold the throttle steady',
    uncertainty: '± {rpm}',
    level: 'Level:',
    levelGood: 'good',
    levelQuiet: 'too quiet',
    levelClipped: 'clipped',
    trace: 'Engine speed over the last {seconds} s: {lowest}–{highest} rpm (gaps: not sure)',
    traceEmpty: 'Engine speed over the last {seconds} s: none sure yet',
    putAsLimit: 'Used {rpm} rpm as the rev limit, the highest since listening started.',
    notSecure:
        'The microphone works on a secure page (https) only: open the calculator over https.',
    unsupported: 'This browser does not support microphone access. Use a newer browser.',
    refused:
        'The browser did not allow the microphone. Allow the microphone for this page and try again.',
    noMicrophone: 'No microphone was found. Connect a microphone and try again.',
    busy: 'The microphone cannot be used: another program may have it. Close it and try again.',
    failed: 'The microphone could not be started. Try again.',
};

// What the speedometer helper says of the rule a dial must keep.
export const dial = {
    within: 'The rules allow that.',
    withinUpTo:
        'The rules allow that up to {speed}\u00a0km/h (the dial showing {dial}\u00a0km/h), not above.',
    showsLess:
        'The rules do not allow that: a speedometer must never show less than you are riding.',
    tooMuch:
        'The rules do not allow that: more than 10\u00a0% plus 4\u00a0km/h over; they allow it only up to {speed}\u00a0km/h (the dial showing {dial}\u00a0km/h).',
};

// What the lines beside the calculator's fields say of a figure no Jawa 20, 21 or 23 has (the
// circumference's is the helpers' unusualCircumference).
export const unusualFigures = {
    speed: 'Unusual road speed: a bike on the road goes faster than zero.',
    pinion: 'Unusual front sprocket: the front sprockets of the Jawa 20, 21 and 23 usually have {lowest}–{highest} teeth.',
    sprocket:
        'Unusual rear sprocket: the rear sprockets of the Jawa 20, 21 and 23 usually have {lowest}–{highest} teeth.',
    primary:
        'Unusual primary ratio: the Jawa 20, 21 and 23 usually have a primary ratio of {lowest}–{highest}.',
};

// The road speed in each gear at an engine speed the rider chooses, under the gears table.
export const gearSpeeds = {
    title: 'Road speed at a chosen engine speed',
    rpm: 'Chosen engine speed',
    takeLimit: 'Use the rev limit',
    takeHeard: 'Use the highest by ear',
    hint: 'Enter an engine speed, or use the rev limit from the field above or the highest engine speed since listening started.',
    caption: 'Road speed at {rpm}\u00a0rpm',
    gearColumn: 'Gear',
    speedColumn: 'Road speed',
    dialColumn: 'Speedometer reads',
    unusable: '“{field}”: “{typed}” cannot be used; enter an engine speed, for example {example}.',
    noSpeed: 'No road speed can be worked out at this engine speed.',
};

// The drivetrain's helpers (see cs.js).
export const drivetrain = {
    primaryHelp: 'Primary ratio from the teeth',
    pinion: 'Crankshaft gear teeth [T]:',
    clutch: 'Clutch gear teeth [T]:',
    primary: 'Primary ratio {ratio}',
    usePrimary: 'Use this primary ratio',
    wholeTeeth: 'a whole number of teeth, more than zero',
    primaryResult: 'The primary ratio',
    ratiosCaption: 'Ratios: primary {primary}, secondary {secondary}',
    gearbox: 'Gearbox',
    overall: 'Overall ratio',
    overallNote: 'Overall ratio: how many times the engine turns for one turn of the wheel.',
    ratiosFailed: 'No ratios can be worked out from these fields.',
};
