// Starts Ёмкостник in the page: downloads and compiles the program with a progress bar, fits its
// windows into a small screen, and says in Russian what went wrong or that the program has ended.
"use strict";

(() => {
    // The program's bytes as built; a server that compresses them sends fewer, and then names no
    // length the bar could go by.
    const kWasmBytes = Number("@WASM_BYTES@");
    // The area the program's windows are designed to fill, with their frames, in CSS pixels.
    const kDesignedArea = { width: 1008, height: 712 };

    const notice = document.getElementById("notice");
    const status = document.getElementById("status");
    const progress = document.getElementById("progress");
    const detail = document.getElementById("detail");
    const again = document.getElementById("again");
    const screen = document.getElementById("screen");

    const megabytes = (bytes) => (bytes / 1e6).toLocaleString("ru-RU", { maximumFractionDigits: 1 });

    function showNotice(text, more, { failed = false, button = "" } = {}) {
        notice.classList.toggle("failed", failed);
        status.textContent = text;
        detail.textContent = more;
        progress.hidden = failed || button !== "";
        again.hidden = button === "";
        again.textContent = button;
        notice.hidden = false;
        screen.hidden = true;
    }

    function fail(text, more) {
        showNotice(text, more, { failed: true, button: "Попробовать снова" });
        window.emkFailed = text;
    }

    again.addEventListener("click", () => location.reload());

    // A tablet or a phone shows the page as wide as the device; a page wider than that, and at
    // least as high as the windows' area, it shows whole and smaller, the program's windows
    // with it: the browser scales everything alike, the pupil's touches too.
    const viewport = document.querySelector('meta[name="viewport"]');
    const asWideAsTheDevice = viewport.content;
    function fitSmallScreen() {
        const width = Math.ceil(Math.max(kDesignedArea.width, kDesignedArea.height * innerWidth / innerHeight));
        viewport.content = innerWidth < width ? `width=${width}` : asWideAsTheDevice;
    }

    // A tablet turned round is measured again as the device shows it: wide enough now, or not.
    // The browser takes a new viewport at its next frame.
    function refitWhenTurned() {
        matchMedia("(orientation: portrait)").addEventListener("change", () => {
            viewport.content = asWideAsTheDevice;
            requestAnimationFrame(() => requestAnimationFrame(fitSmallScreen));
        });
    }

    // Counts the bytes as they come, for the bar, and hands them on unchanged.
    function counted(body) {
        let received = 0;
        return body.pipeThrough(new TransformStream({
            transform(chunk, controller) {
                received += chunk.length;
                progress.value = Math.min(received / kWasmBytes, 1);
                detail.textContent = `${megabytes(received)} из ${megabytes(kWasmBytes)} МБ`;
                controller.enqueue(chunk);
            },
            flush() {
                status.textContent = "Программа готовится к запуску…";
                progress.removeAttribute("value");
                detail.textContent = "";
            },
        }));
    }

    // The program compiles while it downloads where the browser can; the bar follows the bytes.
    async function downloadAndCompile() {
        let response;
        try {
            response = await fetch("emkostnik.wasm");
        } catch (error) {
            throw new DownloadError("Нет связи с сервером.", error);
        }
        if (!response.ok)
            throw new DownloadError(`Сервер ответил кодом ${response.status}.`);
        const bytes = new Response(counted(response.body), {
            headers: { "Content-Type": "application/wasm" },
        });
        if (typeof WebAssembly.compileStreaming === "function")
            return WebAssembly.compileStreaming(bytes).catch(readFailure);
        return WebAssembly.compile(await bytes.arrayBuffer().catch(readFailure));
    }

    // A download cut off half-way shows only in the reading of its bytes.
    function readFailure(error) {
        throw error instanceof TypeError ? new DownloadError("Связь с сервером прервалась.", error) : error;
    }

    // What the page says of a failed download; the browser's own words are its cause.
    class DownloadError extends Error {
        constructor(text, cause) {
            super(text, { cause });
        }
    }

    function loadScript(source) {
        return new Promise((resolve, reject) => {
            const script = document.createElement("script");
            script.src = source;
            script.onload = resolve;
            script.onerror = () => reject(new DownloadError(`Не загрузился файл ${source}.`));
            document.body.appendChild(script);
        });
    }

    // Qt draws window titles in a face the page may not have; they take the program's own.
    function styleTitles(shadow) {
        const style = document.createElement("style");
        style.textContent = `.title-bar .window-name {
            font-family: Arial, "Liberation Sans", "Emk Sans", sans-serif;
            font-size: 13px; font-weight: bold; padding-left: 4px; }`;
        shadow.appendChild(style);
    }

    // Qt makes its screen in the page as the program starts: its window titles are styled
    // before the first of them is drawn, and the moment the main menu's first frame is on the
    // page is noted, for the bench: the first animation frame after the program has drawn into
    // a window of its own.
    function watchFirstFrame() {
        let styled = false;
        const look = () => {
            const shadow = screen.querySelector("#qt-shadow-container")?.shadowRoot;
            if (shadow && !styled) {
                styleTitles(shadow);
                styled = true;
            }
            const shown = [...(shadow?.querySelectorAll(".qt-window") ?? [])].find(
                (element) => element.style.display === "block");
            const canvas = shown?.querySelector("canvas");
            if (canvas && canvas.width > 0) {
                const pixel = canvas.getContext("2d").getImageData(canvas.width / 2, canvas.height / 2, 1, 1).data;
                if (pixel[3] !== 0) {
                    window.emkFirstFrame = performance.now();
                    return;
                }
            }
            requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
    }

    // Qt's event loop never returns in a page: once the pupil has closed the last window, the
    // program has ended although its code stays loaded.
    function watchLastWindow() {
        let seen = false;
        const timer = setInterval(() => {
            const shadow = screen.querySelector("#qt-shadow-container")?.shadowRoot;
            const shown = [...(shadow?.querySelectorAll(".qt-window") ?? [])].some(
                (element) => element.style.display === "block");
            seen ||= shown;
            if (seen && !shown) {
                clearInterval(timer);
                ended({ crashed: false, code: 0 });
            }
        }, 200);
    }

    function crashed() {
        fail("Программа остановилась из-за ошибки.", "Начните её снова; если это повторится, обновите браузер.");
    }

    function ended(exit) {
        if (window.emkEnded)
            return;
        if (exit.crashed) {
            console.error(exit.text);
            crashed();
        } else {
            showNotice("Программа завершена.", "Чтобы поиграть ещё, начните её снова.", { button: "Начать снова" });
        }
        window.emkEnded = true;
    }

    async function start() {
        // The browser's own words on what went wrong go to its console, for the teacher; the
        // page says it in Russian.
        const script = loadScript("emkostnik.js");
        script.catch(() => {}); // awaited below, once the program is in
        let module;
        try {
            module = await downloadAndCompile();
            await script;
        } catch (error) {
            console.error(error, error?.cause ?? "");
            if (error instanceof DownloadError)
                fail("Не удалось загрузить программу.",
                     `${error.message} Проверьте подключение к интернету и попробуйте снова.`);
            else
                fail("Не удалось запустить программу.",
                     "Браузер не смог подготовить её к работе. Попробуйте обновить браузер.");
            return;
        }
        screen.hidden = false;
        watchFirstFrame();
        watchLastWindow();
        try {
            await qtLoad({
                qt: {
                    module: Promise.resolve(module),
                    entryFunction: window.emkostnik_entry,
                    containerElements: [screen],
                    onLoaded: () => {
                        notice.hidden = true;
                    },
                    onExit: ended,
                },
            });
        } catch (error) {
            console.error(error);
            crashed();
        }
    }

    if (location.protocol === "file:")
        fail("Страницу нужно открыть с веб-сервера.",
             "Браузер не запускает программу из файла на диске. Выложите папку на веб-сервер " +
             "и откройте её адрес.");
    else if (typeof WebAssembly !== "object" || typeof WebAssembly.compile !== "function")
        fail("Этот браузер не может запустить программу.",
             "Нужен браузер с поддержкой WebAssembly: свежий Chromium, Chrome, Firefox, Safari или Edge.");
    else {
        fitSmallScreen();
        refitWhenTurned();
        start();
    }
})();
