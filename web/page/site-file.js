// The address of one of the site's shared files (the module, the workers, the service worker)
// from this page: the Czech page is at the site's root, each other language's in a folder of it.
import { language } from '#words';

export const siteFile = (file) => (language.folder === '' ? file : `../${file}`);
