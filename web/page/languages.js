// The links to the page in the riders' other languages. The root page offers the page in the
// browser's language when that is another one (never going there by itself): of the languages
// the browser prefers, the first the site has a page in. Following any of these links takes the
// figures in the address along, so that the other page opens on the same setup.
import { language } from '#words';

// The language of `available` (codes) that the browser's `preferred` languages (BCP 47 tags,
// most preferred first) name first, by their primary subtag; null when they name none.
export function preferredLanguage(preferred, available) {
    for (const tag of preferred) {
        const code = tag.toLowerCase().split('-')[0];
        if (available.includes(code)) return code;
    }
    return null;
}

export function attachLanguageLinks(nav) {
    const offer = nav.querySelector('#language-offer');
    if (offer) {
        const links = [...offer.querySelectorAll('a[hreflang]')];
        const code = preferredLanguage(navigator.languages ?? [navigator.language], [
            language.code,
            ...links.map((link) => link.hreflang),
        ]);
        const offered = links.find((link) => link.hreflang === code);
        if (offered) offered.hidden = false;
    }
    nav.addEventListener('click', (event) => {
        const link = event.target.closest('a[hreflang]');
        if (link && location.hash) link.hash = location.hash;
    });
}
