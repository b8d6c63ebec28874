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

    async function download() {
        const response = await fetch("emkostnik.wasm");
        if (!response.ok)
            throw new Error(`сервер ответил кодом ${response.status}`);
        const reader = response.body.getReader();
        const chunks = [];
        let received = 0;
        for (;;) {
            const { done, value } = await reader.read();
            if (done)
                break;
            chunks.push(value);
            received += value.length;
            progress.value = Math.min(received / kWasmBytes, 1);
            detail.textContent = `${megabytes(received)} из ${megabytes(kWasmBytes)} МБ`;
        }
        const bytes = new Uint8Array(received);
        let at = 0;
        for (const chunk of chunks) {
            bytes.set(chunk, at);
            at += chunk.length;
        }
        return bytes;
    }

    function loadScript(source) {
        return new Promise((resolve, reject) => {
            const script = document.createElement("script");
            script.src = source;
            script.onload = resolve;
            script.onerror = () => reject(new Error(`не загрузился ${source}`));
            document.body.appendChild(script);
        });
    }

    // Qt draws window titles in a face the page may not have; they take the program's own.
    function styleTitles() {
        const shadow = screen.querySelector("#qt-shadow-container")?.shadowRoot;
        if (!shadow)
            return;
        const style = document.createElement("style");
        style.textContent = `.title-bar .window-name {
            font-family: Arial, "Liberation Sans", "Emk Sans", sans-serif;
            font-size: 13px; font-weight: bold; padding-left: 4px; }`;
        shadow.appendChild(style);
    }

    // The moment the main menu's first frame is on the page, for the bench: the first animation
    // frame after the program has drawn into a window of its own.
    function watchFirstFrame() {
        const look = () => {
            const shadow = screen.querySelector("#qt-shadow-container")?.shadowRoot;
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

    function ended(exit) {
        if (window.emkEnded)
            return;
        if (exit.crashed)
            fail("Программа остановилась из-за ошибки.", exit.text ?? "");
        else
            showNotice("Программа завершена.", "Чтобы поиграть ещё, начните её снова.", { button: "Начать снова" });
        window.emkEnded = true;
    }

    async function start() {
        let bytes;
        try {
            bytes = await download();
        } catch (error) {
            fail("Не удалось загрузить программу.",
                 `Проверьте подключение к интернету и попробуйте снова (${error.message}).`);
            return;
        }
        status.textContent = "Программа готовится к запуску…";
        progress.removeAttribute("value");
        detail.textContent = "";
        let module;
        try {
            [module] = await Promise.all([WebAssembly.compile(bytes), loadScript("emkostnik.js")]);
        } catch (error) {
            fail("Не удалось запустить программу.", error.message);
            return;
        }
        // On a screen smaller than the windows, Qt draws everything smaller, so each is whole.
        const scale = Math.min(1, innerWidth / kDesignedArea.width, innerHeight / kDesignedArea.height);
        const environment = scale < 1 ? { QT_SCALE_FACTOR: scale.toFixed(3) } : {};
        screen.hidden = false;
        watchFirstFrame();
        watchLastWindow();
        try {
            await qtLoad({
                qt: {
                    module: Promise.resolve(module),
                    entryFunction: window.emkostnik,
                    containerElements: [screen],
                    environment,
                    onLoaded: () => {
                        notice.hidden = true;
                        styleTitles();
                    },
                    onExit: ended,
                },
            });
        } catch (error) {
            fail("Программа остановилась из-за ошибки.", error.message);
        }
    }

    if (location.protocol === "file:")
        fail("Страницу нужно открыть с веб-сервера.",
             "Браузер не запускает программу из файла на диске. Выложите папку на веб-сервер " +
             "и откройте её адрес.");
    else if (typeof WebAssembly !== "object" || typeof WebAssembly.compile !== "function")
        fail("Этот браузер не может запустить программу.",
             "Нужен браузер с поддержкой WebAssembly: свежий Chromium, Chrome, Firefox, Safari или Edge.");
    else
        start();
})();
