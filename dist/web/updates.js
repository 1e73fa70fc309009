// The site's service worker (sw.js), and word of a new version. The worker is registered once
// the page has loaded, so that the files it keeps come from the browser's copies of the
// page's own fetches rather than competing with them. When a newer version's worker takes
// this page over while a game is open, one line at the foot of the page says so, with a link
// that reloads the page in the new version; while the page is still loading, the rest of its
// files would be the new version's, so it is loaded again at once: never a mix of two.
"use strict";
(() => {
    if (!("serviceWorker" in navigator) || !window.isSecureContext)
        return;
    const workers = navigator.serviceWorker;
    // Whether a version of the site's worker serves this page already: on a first visit the
    // first worker takes the page over, and that is no new version.
    let served = !!workers.controller;
    workers.addEventListener("controllerchange", () => {
        if (!served) {
            served = true;
            return;
        }
        if (["loading", "shown"].includes(document.body.dataset.state))
            location.reload();
        else
            announce();
    });

    function announce() {
        if (document.getElementById("new-version"))
            return;
        const line = document.createElement("p");
        line.id = "new-version";
        line.setAttribute("role", "status");
        line.style.cssText = "position: fixed; left: 50%; bottom: 6px; z-index: 2147483647; " +
            "transform: translateX(-50%); margin: 0; padding: 2px 8px; white-space: nowrap; " +
            "font: 13px 'MS Sans Serif', sans-serif; color: #000; background: #ffffe1; " +
            "border: 1px solid #808080;";
        const again = document.createElement("a");
        again.href = location.href;
        again.textContent = "обновить";
        again.addEventListener("click", (event) => {
            event.preventDefault();
            location.reload();
        });
        line.append("Доступна новая версия — ", again);
        document.body.append(line);
    }

    // Asked for a new version as the page loads (the browser's own check), when the player
    // comes back to it, and each hour it stays open.
    const register = () => workers.register("sw.js").then((registration) => {
        const check = () => registration.update().catch(() => {});
        document.addEventListener("visibilitychange", () => {
            if (document.visibilityState === "visible")
                check();
        });
        setInterval(check, 60 * 60 * 1000);
    }).catch((error) => console.warn(String(error)));
    if (document.readyState === "complete")
        register();
    else
        window.addEventListener("load", register);
})();
