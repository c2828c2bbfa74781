// The page's side of the browser back end: the elements of the forms and controls under the
// numbers (handles) the program holds, the listeners that queue what happens for the
// program's loop, and the painting of drawings. Runs before the program starts; the program
// waits for the carried face to be ready, so that the first text it measures measures as shown.
var cruce = (function () {
    'use strict';

    var FACE = '"Cruce Sans"';
    var EVENT = {
        focus: 1, click: 2, key: 3, enter: 4, escape: 5, close: 6, menu: 7, chosen: 8,
        dismissed: 9, tick: 10, posted: 11, locale: 12, copied: 13
    };
    var KEYS = {
        '+': 1, '=': 1, '-': 2, '0': 3, 'c': 4, 'p': 5, 'F1': 6, 'F2': 7, 'F3': 8, 'F10': 9,
        'ContextMenu': 10, 'ArrowLeft': 11, 'ArrowRight': 12, 'PageUp': 13, 'PageDown': 14,
        'Home': 15, 'End': 16
    };

    var nodes = [null];
    var queue = [];
    var wake = null;
    var measurer = null;
    var inertStack = [];
    var onMac = /Mac|iPhone|iPad/.test(navigator.platform || '');

    function add(node) {
        nodes.push(node);
        node.cruceHandle = nodes.length - 1;
        return nodes.length - 1;
    }

    function push(event) {
        queue.push(event);
        if (wake) {
            var w = wake;
            wake = null;
            w();
        }
    }

    // The first event, or with inputOnly the first that is not a posted action.
    function next(inputOnly) {
        for (var i = 0; i < queue.length; ++i) {
            if (!inputOnly || queue[i][0] !== EVENT.posted) {
                return queue.splice(i, 1)[0];
            }
        }
        return null;
    }

    // Where a test asks for it, the functions on the stack wherever the program may wait, by
    // name: the test runner checks that none of them is one that Asyncify was told never waits.
    var waitedIn = {};

    function mayWait() {
        if (!window.cruceNoteWaits) return;
        var limit = Error.stackTraceLimit;
        Error.stackTraceLimit = Infinity;
        var stack = new Error().stack;
        Error.stackTraceLimit = limit;
        stack.split('\n').forEach(function (line) {
            var frame = /^\s*at (.+) \(wasm:\/\//.exec(line);
            if (frame) waitedIn[frame[1]] = true;
        });
    }

    function waitForEvent(milliseconds) {
        if (queue.length > 0) {
            return Promise.resolve();
        }
        return new Promise(function (resolve) {
            var timer = setTimeout(function () {
                wake = null;
                resolve();
            }, milliseconds);
            wake = function () {
                clearTimeout(timer);
                resolve();
            };
        });
    }

    function formElementOf(node) {
        return node && node.closest ? node.closest('.cruce-form') : null;
    }

    function css(color) {
        // r, g, b packed, or a system colour: -1 window text, -2 button face, -3 window.
        // Written as the browser writes a colour back, so that setStyle sees an unchanged one.
        if (color === -1) return 'rgb(0, 0, 0)';
        if (color === -2) return 'rgb(240, 240, 240)';
        if (color === -3) return 'rgb(255, 255, 255)';
        return 'rgb(' + ((color >> 16) & 255) + ', ' + ((color >> 8) & 255) + ', ' + (color & 255) + ')';
    }

    // A style written only where it changes: a write of the same value still makes the
    // browser work the page's styles out again.
    function setStyle(el, property, value) {
        if (el.style[property] !== value) el.style[property] = value;
    }

    function font(pixels, bold) {
        return (bold ? 'bold ' : '') + pixels + 'px ' + FACE;
    }

    // The keyboard's path through a form's tab stops, those enabled and shown.
    function tab(form, step) {
        var stops = (form.cruceStops || []).filter(function (el) { return !el.disabled; });
        if (stops.length === 0) return;
        var at = stops.indexOf(document.activeElement);
        var to = at < 0 ? (step > 0 ? 0 : stops.length - 1)
                        : (at + step + stops.length) % stops.length;
        stops[to].focus();
        if (stops[to].select && stops[to].tagName === 'INPUT') stops[to].select();
    }

    function keyOf(e) {
        if (e.altKey || (e.metaKey && !onMac)) return 0;
        var key = e.key && e.key.length === 1 ? e.key.toLowerCase() : e.key;
        return KEYS[key] || 0;
    }

    function onKeyDown(e) {
        var formElement = formElementOf(e.target);
        if (!formElement || formElement.inert) return;
        var form = formElement.cruceHandle;
        var ctrl = e.ctrlKey || (onMac && e.metaKey);
        var plain = !ctrl && !e.altKey && !e.metaKey && !e.shiftKey;
        if (e.key === 'Tab' && !ctrl && !e.altKey) {
            e.preventDefault();
            tab(formElement, e.shiftKey ? -1 : 1);
            return;
        }
        if (e.key === 'Enter' && plain) {
            if (Module._cruce_takesEnter(formElement.cruceForm)) {
                e.preventDefault();
                push([EVENT.enter, form]);
            }
            return;
        }
        if (e.key === 'Escape' && plain) {
            if (Module._cruce_takesEscape(formElement.cruceForm)) {
                e.preventDefault();
                push([EVENT.escape, form]);
            }
            return;
        }
        if (e.key === ' ' && plain && e.target.tagName === 'BUTTON') {
            e.preventDefault();  // pressed at once, as the desktops' buttons are by Space
            if (!e.target.disabled) push([EVENT.click, e.target.cruceHandle]);
            return;
        }
        var key = keyOf(e);
        if (key !== 0 && Module._cruce_takesKey(formElement.cruceForm, key, ctrl ? 1 : 0, e.shiftKey ? 1 : 0)) {
            e.preventDefault();
            e.stopPropagation();
            push([EVENT.key, form, key, ctrl ? 1 : 0, e.shiftKey ? 1 : 0]);
        }
    }

    function onFocusIn(e) {
        var formElement = formElementOf(e.target);
        if (!formElement) return;
        formElement.cruceFocus = e.target;
        push([EVENT.focus, formElement.cruceHandle]);
    }

    function onContextMenu(e) {
        var formElement = formElementOf(e.target);
        if (!formElement || formElement.inert) return;
        var tag = e.target.tagName;
        if (tag === 'INPUT' || tag === 'TEXTAREA') return;  // the browser's own edit menu
        if (Module._cruce_hasContextMenu(formElement.cruceForm)) {
            e.preventDefault();
            push([EVENT.menu, formElement.cruceHandle, 1, Math.round(e.pageX), Math.round(e.pageY)]);
        }
    }

    var topmost = 10;
    var shown = null;

    // The first window on the screen, painted: a mark on the page's timeline for whoever
    // measures its start-up, and the moment the program's loop starts taking events.
    function noteShown() {
        if (shown) return;
        shown = new Promise(function (resolve) {
            requestAnimationFrame(function () {
                setTimeout(function () {
                    performance.mark('cruce-shown');
                    resolve();
                }, 0);
            });
        });
    }

    function painted() {
        return shown || Promise.resolve();
    }

    function raise(el) {
        el.style.zIndex = String(++topmost);
    }

    // As a desktop activates a window: to the front, the focus on the control that had it.
    function activate(el) {
        raise(el);
        var had = el.cruceFocus;
        var target = had && el.contains(had) && !had.disabled ? had : el.cruceClient;
        target.focus({preventScroll: true});
    }

    // A press on a window's background brings the window forward and keeps the focus where it
    // was in it, as a desktop does; a press on a control goes on as the browser does it.
    function onMouseDown(e) {
        var formElement = formElementOf(e.target);
        if (!formElement || formElement.inert) return;
        var tag = e.target.tagName;
        if (tag === 'INPUT' || tag === 'TEXTAREA' || tag === 'BUTTON') {
            raise(formElement);
            return;
        }
        if (e.target.closest('.cruce-title')) return;
        e.preventDefault();
        activate(formElement);
    }

    // A form's window: a title bar with its caption, perhaps a button that rolls the window up
    // to it, and the close box; under it the client area, where the controls go.
    function createForm(form, name, caption, background, fontPixels, rollsUp, icon) {
        var el = document.createElement('div');
        el.className = 'cruce-form cruce-window';
        el.id = name;
        el.setAttribute('role', 'dialog');
        el.setAttribute('aria-label', caption);
        if (!document.title) document.title = caption;  // the main window's
        el.style.display = 'none';
        el.cruceForm = form;
        var bar = document.createElement('div');
        bar.className = 'cruce-title';
        if (icon.length > 0) {
            var picture = document.createElement('img');
            picture.className = 'cruce-title-icon';
            picture.alt = '';
            picture.src = 'data:image/x-icon;base64,' +
                base64(icon);
            bar.appendChild(picture);
        }
        var text = document.createElement('span');
        text.className = 'cruce-caption';
        text.textContent = caption;
        bar.appendChild(text);
        var handle = 0;
        function titleButton(cls, label, glyph, action) {
            var b = document.createElement('button');
            b.type = 'button';
            b.className = cls;
            b.tabIndex = -1;
            b.setAttribute('aria-label', label);
            b.textContent = glyph;
            b.addEventListener('mousedown', function (e) { e.preventDefault(); });
            b.addEventListener('click', action);
            bar.appendChild(b);
        }
        if (rollsUp) {
            titleButton('cruce-rollup', 'Minimizar', '\u2013', function () {
                el.classList.toggle('cruce-rolled');
            });
        }
        titleButton('cruce-close', 'Cerrar', '\u00d7', function () {
            push([EVENT.close, handle]);
        });
        // The title bar moves the window, as a desktop's does.
        bar.addEventListener('pointerdown', function (e) {
            if (e.target.tagName === 'BUTTON' || e.button !== 0) return;
            var x = e.pageX - el.offsetLeft, y = e.pageY - el.offsetTop;
            function move(m) {
                el.style.left = Math.max(0, m.pageX - x) + 'px';
                el.style.top = Math.max(0, m.pageY - y) + 'px';
            }
            function up() {
                document.removeEventListener('pointermove', move);
                document.removeEventListener('pointerup', up);
            }
            document.addEventListener('pointermove', move);
            document.addEventListener('pointerup', up);
        });
        var client = document.createElement('div');
        client.className = 'cruce-client';
        client.tabIndex = -1;
        client.style.background = css(background);
        client.style.fontSize = fontPixels + 'px';
        el.appendChild(bar);
        el.appendChild(client);
        el.cruceClient = client;
        document.body.appendChild(el);
        handle = add(el);
        return handle;
    }

    // A control's element, of its kind: a label, an input, a text area, a button, a panel, an
    // image or a canvas, inside its window's client area or its panel.
    function createWidget(kind, name, parent, readOnly, border, background, wordWrap, outer, inner,
                          scrollBars, stretch, spoken, color, picture) {
        var parentNode = cruce.nodes[parent];
        if (parentNode.cruceClient) parentNode = parentNode.cruceClient;
        var tags = ['div', 'input', 'textarea', 'button', 'div', 'img', 'canvas'];
        var classes = ['cruce-label', 'cruce-edit', 'cruce-memo', 'cruce-button', 'cruce-panel',
                       'cruce-picture', 'cruce-canvas'];
        var el = document.createElement(tags[kind]);
        el.className = 'cruce-control ' + classes[kind];
        el.id = name;
        el.tabIndex = -1;
        if (kind === 0 && wordWrap) el.classList.add('cruce-wrap');
        if (kind === 1) {
            el.type = 'text';
            el.readOnly = !!readOnly;
            el.spellcheck = false;
            el.autocomplete = 'off';
        }
        if (kind === 2) {
            el.readOnly = !!readOnly;
            el.spellcheck = false;
            el.wrap = wordWrap ? 'soft' : 'off';
            if (scrollBars) el.classList.add('cruce-scroll');
        }
        if ((kind === 1 || kind === 2) && !border) el.classList.add('cruce-borderless');
        if (kind === 3) el.type = 'button';
        if (kind === 4) {
            var bevel = ['none', 'lowered', 'raised'];
            el.classList.add('cruce-outer-' + bevel[outer], 'cruce-inner-' + bevel[inner]);
        }
        if (kind === 5) {
            el.alt = '';
            el.draggable = false;
            if (stretch) el.classList.add('cruce-stretch');
            el.src = 'data:image/x-icon;base64,' +
                base64(picture);
        }
        if (kind === 6) el.setAttribute('role', 'img');
        if (background !== 0x1000000) el.style.background = css(background);
        el.style.color = css(color);
        var name_ = spoken;
        if (name_) {
            el.setAttribute('aria-label', name_);
            if (kind === 5) el.alt = name_;
        }
        if (kind === 3) {
            el.addEventListener('click', function () {
                if (!el.disabled) push([EVENT.click, el.cruceHandle]);
            });
        }
        parentNode.appendChild(el);
        return add(el);
    }

    function base64(bytes) {
        var text = '';
        for (var i = 0; i < bytes.length; i += 4096) {
            text += String.fromCharCode.apply(null, bytes.subarray(i, i + 4096));
        }
        return btoa(text);
    }

    function start() {
        document.addEventListener('mousedown', onMouseDown, true);
        document.addEventListener('keydown', onKeyDown, true);
        document.addEventListener('focusin', onFocusIn, true);
        document.addEventListener('contextmenu', onContextMenu, true);
        window.addEventListener('languagechange', function () { push([EVENT.locale]); });
    }

    // The measuring context keeps its font while the next text asks for the same one.
    function metrics(pixels, bold, text) {
        if (!measurer) measurer = document.createElement('canvas').getContext('2d');
        var wanted = font(pixels, bold);
        if (measurer.cruceFont !== wanted) {
            measurer.font = wanted;
            measurer.cruceFont = wanted;
        }
        return measurer.measureText(text);
    }

    function width(pixels, bold, text) {
        return metrics(pixels, bold, text).width;
    }

    // Each text's size kept by its font: a press measures the same captions again.
    var measured = new Map();

    function measure(pixels, bold, text) {
        var key = font(pixels, bold) + '|' + text;
        var known = measured.get(key);
        if (known) return known;
        if (measured.size > 2048) measured.clear();
        var m = metrics(pixels, bold, text);
        // Whole pixels, never narrower than the text: scaled up, the label still holds it.
        known = [Math.ceil(m.width), Math.round(m.fontBoundingBoxAscent) + Math.round(m.fontBoundingBoxDescent)];
        measured.set(key, known);
        return known;
    }

    // A single-line box's font steps down a pixel or two where its text would not fit between
    // its margins otherwise: the face's fractional advances run a little wider than a
    // desktop's hinted ones (the parents' rows, six spaced bits in a box 109 pixels wide).
    function fit(el) {
        if (el.tagName !== 'INPUT' || !el.cruceFont) return;
        var edges = el.classList.contains('cruce-borderless') ? 2 : 4;
        var room = parseFloat(el.style.width) - edges;
        var pixels = el.cruceFont;
        for (var step = 0; step < 2; ++step) {
            if (width(pixels, false, el.value) <= room) break;
            pixels -= 1;
        }
        setStyle(el, 'fontSize', pixels + 'px');
    }

    // A text wrapped at a width as an element of the control's font shows it, measured
    // off the page's visible part: a hidden element measures nothing.
    function wrappedHeight(node, width) {
        var probe = document.createElement('div');
        probe.style.cssText = 'position:absolute;left:-100000px;top:0;visibility:hidden;' +
            'white-space:pre-wrap;overflow-wrap:break-word;';
        probe.style.fontSize = node.style.fontSize;
        probe.style.lineHeight = node.style.lineHeight;
        probe.style.width = width + 'px';
        probe.textContent = node.textContent || ' ';
        document.body.appendChild(probe);
        var height = Math.ceil(probe.getBoundingClientRect().height);
        probe.remove();
        return height;
    }

    // A drawing's shapes, as the program flattens them, painted onto a 2D context whose
    // scale is already set: per shape its kind, point count, points, radius, start, sweep,
    // fill and outline (or 0x1000000 for none), line width, text size, bold, alignment and the
    // index of its text.
    function paint(ctx, width, height, background, numbers, texts) {
        ctx.fillStyle = css(background);
        ctx.fillRect(0, 0, width, height);
        var i = 0;
        while (i < numbers.length) {
            var kind = numbers[i++], count = numbers[i++], points = [];
            for (var p = 0; p < count; ++p) points.push([numbers[i++], numbers[i++]]);
            var radius = numbers[i++], startAngle = numbers[i++], sweep = numbers[i++];
            var fill = numbers[i++], outline = numbers[i++], lineWidth = numbers[i++];
            var size = numbers[i++], bold = numbers[i++], align = numbers[i++], text = texts[numbers[i++]];
            var none = 0x1000000;
            ctx.beginPath();
            if (kind === 0) {  // rectangle
                ctx.rect(Math.min(points[0][0], points[1][0]), Math.min(points[0][1], points[1][1]),
                    Math.abs(points[1][0] - points[0][0]), Math.abs(points[1][1] - points[0][1]));
            } else if (kind === 1 || kind === 2) {  // line, polygon
                points.forEach(function (pt, n) { n === 0 ? ctx.moveTo(pt[0], pt[1]) : ctx.lineTo(pt[0], pt[1]); });
                if (kind === 2) ctx.closePath();
            } else if (kind === 3) {  // sector: from the top, clockwise
                var from = (startAngle - 90) * Math.PI / 180, to = (startAngle + sweep - 90) * Math.PI / 180;
                ctx.moveTo(points[0][0], points[0][1]);
                ctx.arc(points[0][0], points[0][1], radius, from, to, sweep < 0);
                ctx.closePath();
            } else if (kind === 4) {  // circle
                ctx.arc(points[0][0], points[0][1], radius, 0, 2 * Math.PI);
            } else {  // text, anchored at the middle of its line
                ctx.font = font(Math.max(1, Math.round(size)), bold);
                ctx.textAlign = ['left', 'center', 'right'][align];
                ctx.textBaseline = 'middle';
                ctx.fillStyle = css(fill === none ? 0 : fill);
                ctx.fillText(text, points[0][0], points[0][1]);
                continue;
            }
            if (kind !== 1 && fill !== none) {
                ctx.fillStyle = css(fill);
                ctx.fill();
            }
            if (outline !== none) {
                ctx.strokeStyle = css(outline);
                ctx.lineWidth = lineWidth;
                ctx.lineJoin = 'miter';
                ctx.stroke();
            }
        }
    }

    function drawOn(canvas, width, height, background, numbers, texts) {
        var density = window.devicePixelRatio || 1;
        canvas.width = Math.max(1, Math.round(width * density));
        canvas.height = Math.max(1, Math.round(height * density));
        var ctx = canvas.getContext('2d');
        ctx.setTransform(density, 0, 0, density, 0, 0);
        paint(ctx, width, height, background, numbers, texts);
    }

    // A drawing is painted when its window shows: nobody sees a hidden one, and a window
    // made at start-up would paint it for nothing.
    function paintNow(canvas) {
        canvas.cruceUnpainted = false;
        drawOn.apply(null, [canvas].concat(canvas.cruceDrawing));
    }

    function draw(canvas, drawing) {
        canvas.cruceDrawing = drawing;
        var formElement = formElementOf(canvas);
        if (formElement !== null && formElement.style.display === 'none') {
            canvas.cruceUnpainted = true;
        } else {
            paintNow(canvas);
        }
    }

    // The drawings of a window about to show, or of one canvas, that wait to be painted.
    function paintPending(root) {
        var canvases = root.tagName === 'CANVAS' ? [root] : root.querySelectorAll('canvas');
        for (var i = 0; i < canvases.length; ++i) {
            if (canvases[i].cruceUnpainted) paintNow(canvases[i]);
        }
    }

    function copyText(text) {
        if (navigator.clipboard && navigator.clipboard.writeText) {
            navigator.clipboard.writeText(text).then(
                function () { push([EVENT.copied, 0, 1]); },
                function () { push([EVENT.copied, 0, 0]); });
            return 2;  // later
        }
        // A page served without a secure origin has only the older, synchronous copy.
        var area = document.createElement('textarea');
        area.value = text;
        area.style.cssText = 'position:fixed;left:-10000px;top:0;';
        var had = document.activeElement;
        document.body.appendChild(area);
        area.select();
        var taken = false;
        try { taken = document.execCommand('copy'); } catch (e) { taken = false; }
        area.remove();
        if (had && had.focus) had.focus();
        return taken ? 0 : 1;
    }

    function copyImage(width, height, background, numbers, texts) {
        if (!navigator.clipboard || !navigator.clipboard.write || typeof ClipboardItem === 'undefined') {
            return 1;  // refused
        }
        var canvas = document.createElement('canvas');
        canvas.width = Math.max(1, width);
        canvas.height = Math.max(1, height);
        paint(canvas.getContext('2d'), width, height, background, numbers, texts);
        var png = new Promise(function (resolve, reject) {
            canvas.toBlob(function (blob) { blob ? resolve(blob) : reject(); }, 'image/png');
        });
        navigator.clipboard.write([new ClipboardItem({'image/png': png})]).then(
            function () { push([EVENT.copied, 1, 1]); },
            function () { push([EVENT.copied, 1, 0]); });
        return 2;
    }

    // The other windows, forms and error boxes, take no input while a modal one shows: the
    // form of that handle, or the error box given.
    function beginModal(which) {
        var keep = typeof which === 'number' ? nodes[which] : which;
        var saved = [];
        document.querySelectorAll('.cruce-window').forEach(function (other) {
            if (other !== keep) {
                saved.push([other, other.inert]);
                other.inert = true;
            }
        });
        inertStack.push(saved);
    }

    function endModal() {
        var saved = inertStack.pop() || [];
        saved.forEach(function (entry) { entry[0].inert = entry[1]; });
    }

    // The context menu: its entries, each a caption and perhaps a tab and its shortcut; it
    // queues the entry chosen, or -1.
    function showMenu(entries, x, y) {
        var had = document.activeElement;
        var menu = document.createElement('div');
        menu.className = 'cruce-menu';
        menu.id = 'ContextMenu';
        menu.setAttribute('role', 'menu');
        var items = entries.map(function (entry, n) {
            var parts = entry.split('\t');
            var item = document.createElement('div');
            item.className = 'cruce-menu-item';
            item.setAttribute('role', 'menuitem');
            item.tabIndex = -1;
            var caption = document.createElement('span');
            caption.textContent = parts[0];
            item.appendChild(caption);
            if (parts.length > 1) {
                var keys = document.createElement('span');
                keys.className = 'cruce-menu-keys';
                keys.textContent = parts[1];
                item.appendChild(keys);
            }
            item.addEventListener('click', function () { done(n); });
            item.addEventListener('mouseenter', function () { item.focus(); });
            menu.appendChild(item);
            return item;
        });
        function done(choice) {
            document.removeEventListener('mousedown', outside, true);
            menu.remove();
            if (had && had.focus && document.contains(had)) had.focus();
            push([EVENT.chosen, choice]);
        }
        function outside(e) {
            if (!menu.contains(e.target)) done(-1);
        }
        menu.addEventListener('keydown', function (e) {
            var at = items.indexOf(document.activeElement);
            e.preventDefault();
            e.stopPropagation();
            if (e.key === 'ArrowDown') items[(at + 1) % items.length].focus();
            else if (e.key === 'ArrowUp') items[(at - 1 + items.length) % items.length].focus();
            else if (e.key === 'Home') items[0].focus();
            else if (e.key === 'End') items[items.length - 1].focus();
            else if (e.key === 'Enter' || e.key === ' ') done(at);
            else if (e.key === 'Escape' || e.key === 'Tab') done(-1);
        });
        document.body.appendChild(menu);
        var box = menu.getBoundingClientRect();
        menu.style.left = Math.max(0, Math.min(x, window.scrollX + window.innerWidth - box.width)) + 'px';
        menu.style.top = Math.max(0, Math.min(y, window.scrollY + window.innerHeight - box.height)) + 'px';
        document.addEventListener('mousedown', outside, true);
        if (items.length > 0) items[0].focus();
    }

    // The error boxes on the page, innermost last. Only the innermost carries the boxes' ids,
    // so that ids stay unique and what finds the box finds the one that takes input.
    var errorBoxes = [];
    var ERROR_IDS = ['ErrorBox', 'ErrorBoxTitle', 'ErrorBoxMessage', 'ErrorBoxButton'];

    function setErrorIds(box, on) {
        ERROR_IDS.forEach(function (id) {
            var el = on ? box.querySelector('[data-cruce-id="' + id + '"]') || box
                        : (box.id === id ? box : box.querySelector('#' + id));
            if (!el) return;
            if (on) {
                el.id = id;
            } else {
                el.setAttribute('data-cruce-id', id);
                el.removeAttribute('id');
            }
        });
    }

    // The error box: the stop sign, the text and one button, over the page; it queues its
    // dismissal with its depth, 1 the outermost.
    // "Aceptar" in Spanish, as the desktops' boxes say it, "OK" in any other language.
    function showErrorBox(caption, text, fits, depth) {
        var okText = /^es\b/i.test(navigator.language || '') ? 'Aceptar' : 'OK';
        var had = document.activeElement;
        var shade = document.createElement('div');
        shade.className = 'cruce-shade';
        var box = document.createElement('div');
        box.className = 'cruce-window cruce-error';
        box.id = 'ErrorBox';
        box.setAttribute('role', 'alertdialog');
        box.setAttribute('aria-modal', 'true');
        box.setAttribute('aria-labelledby', 'ErrorBoxTitle');
        box.setAttribute('aria-describedby', 'ErrorBoxMessage');
        box.innerHTML =
            '<div class="cruce-title"><span id="ErrorBoxTitle"></span></div>' +
            '<div class="cruce-error-body">' +
            '<svg class="cruce-stop" viewBox="0 0 32 32" width="32" height="32" aria-hidden="true">' +
            '<circle cx="16" cy="16" r="15" fill="#d42020" stroke="#8c0000"/>' +
            '<path d="M10 10 L22 22 M22 10 L10 22" stroke="#fff" stroke-width="3.5" stroke-linecap="round"/></svg>' +
            '<div id="ErrorBoxMessage" class="cruce-error-message"></div></div>' +
            '<div class="cruce-error-buttons"><button type="button" id="ErrorBoxButton"></button></div>';
        box.querySelector('#ErrorBoxTitle').textContent = caption;
        var message = box.querySelector('#ErrorBoxMessage');
        message.textContent = text;
        if (!fits) message.classList.add('cruce-error-long');
        var button = box.querySelector('#ErrorBoxButton');
        button.textContent = okText;
        function dismiss() {
            shade.remove();
            box.remove();
            errorBoxes.pop();
            if (errorBoxes.length > 0) setErrorIds(errorBoxes[errorBoxes.length - 1], true);
            endModal();
            if (had && had.focus && document.contains(had)) had.focus();
            push([EVENT.dismissed, depth]);
        }
        button.addEventListener('click', dismiss);
        box.addEventListener('keydown', function (e) {
            e.stopPropagation();
            if (e.key === 'Enter' || e.key === 'Escape' || e.key === ' ') {
                e.preventDefault();
                dismiss();
            } else if (e.key === 'Tab') {
                e.preventDefault();  // the one button keeps the focus
            }
        });
        if (errorBoxes.length > 0) setErrorIds(errorBoxes[errorBoxes.length - 1], false);
        errorBoxes.push(box);
        beginModal(box);  // every window waits under the box, an earlier box too
        document.body.appendChild(shade);
        document.body.appendChild(box);
        var r = box.getBoundingClientRect();
        box.style.left = Math.max(0, window.scrollX + (window.innerWidth - r.width) / 2) + 'px';
        box.style.top = Math.max(0, window.scrollY + (window.innerHeight - r.height) / 2) + 'px';
        button.focus();
    }

    return {
        EVENT: EVENT, nodes: nodes, push: push, next: next, waitForEvent: waitForEvent,
        mayWait: mayWait, waitedIn: function () { return Object.keys(waitedIn); },
        start: start, createForm: createForm, createWidget: createWidget, raise: raise,
        activate: activate, noteShown: noteShown, painted: painted, beginModal: beginModal, endModal: endModal,
        css: css, setStyle: setStyle, fit: fit, measure: measure,
        wrappedHeight: wrappedHeight, draw: draw, paintPending: paintPending, copyText: copyText, copyImage: copyImage,
        showMenu: showMenu, showErrorBox: showErrorBox,
        texts: function (all) { return all.split('\x1f'); }
    };
})();

// The program starts once the carried face has loaded: text measured before would measure in
// a stand-in face.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
    addRunDependency('cruce-face');
    Module['faces'].then(function () { removeRunDependency('cruce-face'); },
                         function () { removeRunDependency('cruce-face'); });
});
