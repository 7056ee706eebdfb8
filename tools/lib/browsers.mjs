// Starts Debian's Chromium or Firefox ESR, headless, through puppeteer-core, or WebKitGTK through
// WebKitWebDriver (tools/lib/webkit.mjs), with a given page language (what navigator.languages
// reports). Used by the browser tests, the web benchmark and tools/web-screenshots.
import puppeteer from 'puppeteer-core';

import { launchWebKit } from './webkit.mjs';

export const ENGINES = {
    chromium: { browser: 'chrome', executablePath: '/usr/bin/chromium' },
    firefox: { browser: 'firefox', executablePath: '/usr/bin/firefox-esr' },
};

// `language` is an Accept-Language list such as "cs" or "en-US,en"; `extraArgs` go to Chromium.
export function launchBrowser(engine, language = 'cs', extraArgs = []) {
    if (engine === 'webkit') return launchWebKit(language);
    const { browser, executablePath } = ENGINES[engine];
    if (browser === 'chrome') {
        return puppeteer.launch({
            browser,
            executablePath,
            headless: true,
            // This machine has no network beyond localhost: no background connections.
            args: [
                `--accept-lang=${language}`,
                '--no-sandbox',
                '--disable-gpu',
                '--disable-quic',
                '--no-first-run',
                '--disable-background-networking',
                '--disable-component-update',
                '--disable-sync',
                ...extraArgs,
            ],
        });
    }
    return puppeteer.launch({
        browser,
        executablePath,
        headless: true,
        extraPrefsFirefox: { 'intl.accept_languages': language, 'intl.locale.requested': language },
    });
}
