// Waiting for a press of "Vypočítej otáčky motoru" to be drawn in full: the page counts the
// presses it has finished on its root element (data-presses). Works with puppeteer pages and the
// WebKit driver's alike.

// Runs `start` (something that presses the button, such as a click on it or on a matrix cell)
// and waits until the page has finished one more press.
export async function afterPress(page, start) {
    const before = await page.evaluate(() => Number(document.documentElement.dataset.presses ?? 0));
    await start();
    await page.waitForFunction(
        (count) => Number(document.documentElement.dataset.presses ?? 0) > count,
        {},
        before,
    );
}

export const pressCalculate = (page) => afterPress(page, () => page.click('#Button1'));
