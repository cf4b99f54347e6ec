// Runs in the page head before first paint, so a page never flashes in the
// wrong theme. Kept as text: the pre-render inlines it into every page.
export const THEME_STORAGE_KEY = "theme";
export const DEFAULT_THEME = "dark";

// A stored value other than "light" or "dark" reads as the default, as in the
// theme holder; it stays in storage until the person picks a theme.
export const THEME_SCRIPT = `(function(){try{var t=localStorage.getItem(${JSON.stringify(THEME_STORAGE_KEY)});if(t!=="light"&&t!=="dark")t=${JSON.stringify(DEFAULT_THEME)};var d=document.documentElement;d.classList.remove("light","dark");d.classList.add(t);d.style.colorScheme=t}catch(e){}})();`;
