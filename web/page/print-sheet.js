// The gearing sheet: the page as printed (the stylesheet's print rules lay it out on one A4 page),
// headed with the setup's name and the date, its chart drawn to the sheet's column. The heading is
// written as printing starts (a date format is slow to set up the first time: a press would wait
// for it).
const PRINTED_CHART_WIDTH = 360;

// button: the print button; title: the sheet's heading; gearing: the gearing section;
// opened(): the saved setup last opened, { name, texts } as its texts went into the fields, or
// null; readTexts(): the texts in the fields.
export function attachPrintSheet(button, title, gearing, opened, readTexts) {
    button.addEventListener('click', () => window.print());
    window.addEventListener('beforeprint', () => {
        title.textContent = sheetTitle(opened(), readTexts);
        gearing.printAt(PRINTED_CHART_WIDTH);
    });
    window.addEventListener('afterprint', () => gearing.printAt(null));
}

function sheetTitle(setup, readTexts) {
    const date = new Date().toLocaleDateString('cs-CZ');
    if (!setup) return `Vytištěno ${date}`;
    const texts = readTexts();
    const same = Object.entries(setup.texts).every(([key, text]) => texts[key] === text);
    return same ? `Sestava „${setup.name}“, vytištěno ${date}`
        : `Podle sestavy „${setup.name}“, upraveno; vytištěno ${date}`;
}
