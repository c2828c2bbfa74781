// The page's runtime: the elements under the numbers (handles) the program holds, the forms'
// windows with their title bars, how they come forward and take the focus, the modal ones that
// leave the others inert, the context menu and the error box.
(function (cruce) {
    'use strict';

    var nodes = [null];

    function add(node) {
        nodes.push(node);
        node.cruceHandle = nodes.length - 1;
        return nodes.length - 1;
    }

    function formElementOf(node) {
        return node && node.closest ? node.closest('.cruce-form') : null;
    }

    var topmost = 10;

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

    // A form's window: a title bar with its caption, perhaps a button that rolls the window up
    // to it, and the close box; under it the client area, where the controls go.
    function createForm(form, name, caption, background, fontPixels, rollsUp, icon) {
        var el = document.createElement('div');
        el.className = 'cruce-form cruce-window';
        el.id = name;
        el.setAttribute('data-name', name);
        el.cruceMain = document.querySelector('.cruce-form') === null;  // the first is the main one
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
                cruce.base64(icon);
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
        // The window's menu, for a finger or a mouse: what a right click or the menu key opens.
        titleButton('cruce-menu-button', 'Menú de la ventana', '\u2630', function () {
            var r = bar.querySelector('.cruce-menu-button').getBoundingClientRect();
            cruce.openMenu(el, window.scrollX + r.left, window.scrollY + r.bottom);
        });
        if (rollsUp) {
            titleButton('cruce-rollup', 'Minimizar', '\u2013', function () {
                el.classList.toggle('cruce-rolled');
            });
        }
        titleButton('cruce-close', 'Cerrar', '\u00d7', function () {
            cruce.push([cruce.EVENT.close, handle]);
        });
        // A press on the title bar brings the window forward and moves it, as a desktop's does.
        bar.addEventListener('pointerdown', function (e) {
            if (e.target.tagName === 'BUTTON' || e.button !== 0) return;
            if (!el.inert) activate(el);
            var x = e.pageX - el.offsetLeft, y = e.pageY - el.offsetTop;
            function move(m) {
                cruce.dragTo(el, m.pageX - x, m.pageY - y);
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
        client.style.background = cruce.css(background);
        client.style.fontSize = fontPixels + 'px';
        // Where the window is larger than what shows of the page, its controls scroll inside
        // it: the browser's own wheel, bar and finger, the focused control brought into view.
        var extent = document.createElement('div');
        extent.className = 'cruce-extent';
        client.appendChild(extent);
        client.addEventListener('focusin', function (e) { showInClient(client, e.target); });
        el.appendChild(bar);
        el.appendChild(client);
        el.cruceClient = client;
        el.cruceExtent = extent;
        document.body.appendChild(el);
        handle = add(el);
        return handle;
    }

    // The area the controls stand in, its size in pixels: scrolled where the client area
    // shows less of it.
    function setContentSize(el, width, height) {
        el.cruceContent = [width, height];
        el.cruceExtent.style.left = Math.max(0, width - 1) + 'px';
        el.cruceExtent.style.top = Math.max(0, height - 1) + 'px';
        updateScrolling(el);
    }

    function updateScrolling(el) {
        var content = el.cruceContent;
        if (!content) return;
        var client = el.cruceClient;
        var scrolls = content[0] > 0 && (content[0] > (parseInt(client.style.width, 10) || 0) ||
                                         content[1] > (parseInt(client.style.height, 10) || 0));
        client.classList.toggle('cruce-scrolls', scrolls);
        if (!scrolls) client.scrollTop = client.scrollLeft = 0;
    }

    // The width of the browser's scroll bar: none where it draws them over the content. Measured
    // while the page is still empty, where the layout it forces costs nothing.
    var barWidth = -1;
    function scrollBarWidth() {
        if (barWidth < 0) {
            var probe = document.createElement('div');
            probe.style.cssText = 'position:absolute;top:-200px;width:100px;height:100px;overflow:scroll';
            document.body.appendChild(probe);
            barWidth = probe.offsetWidth - probe.clientWidth;
            probe.remove();
        }
        return barWidth;
    }
    if (document.body) scrollBarWidth();

    // A control that takes the focus, scrolled into what shows of its window, and no further.
    function showInClient(client, target) {
        if (!client.classList.contains('cruce-scrolls') || target === client) return;
        var c = client.getBoundingClientRect(), r = target.getBoundingClientRect();
        var MARGIN = 8;
        var bottom = c.top + client.clientHeight, right = c.left + client.clientWidth;
        if (r.top < c.top) client.scrollTop -= c.top - r.top + MARGIN;
        else if (r.bottom > bottom) client.scrollTop += Math.min(r.bottom - bottom + MARGIN, r.top - c.top);
        if (r.left < c.left) client.scrollLeft -= c.left - r.left + MARGIN;
        else if (r.right > right) client.scrollLeft += Math.min(r.right - right + MARGIN, r.left - c.left);
    }

    var inertStack = [];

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
            document.removeEventListener('pointerdown', outside, true);
            document.removeEventListener('mousedown', outside, true);
            menu.remove();
            if (had && had.focus && document.contains(had)) had.focus();
            cruce.push([cruce.EVENT.chosen, choice]);
        }
        // A press outside closes the menu and does nothing else: what lies under it gets
        // neither the press nor the click that follows; the next press is the person's own.
        function outside(e) {
            if (menu.contains(e.target)) return;
            e.preventDefault();
            e.stopPropagation();
            if (!document.contains(menu)) return;
            var TYPES = ['mousedown', 'mouseup', 'click'];
            function swallow(c) {
                c.preventDefault();
                c.stopPropagation();
            }
            function release() {
                TYPES.forEach(function (type) { document.removeEventListener(type, swallow, true); });
                document.removeEventListener('pointerdown', release, true);
            }
            TYPES.forEach(function (type) { document.addEventListener(type, swallow, true); });
            document.addEventListener('pointerdown', release, true);
            setTimeout(release, 600);
            done(-1);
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
        var area = cruce.viewArea();
        menu.style.left = Math.max(area[0], Math.min(x, area[0] + area[2] - box.width)) + 'px';
        menu.style.top = Math.max(area[1], Math.min(y, area[1] + area[3] - box.height)) + 'px';
        document.addEventListener('pointerdown', outside, true);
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
    // "Aceptar", in the program's Spanish whatever the browser's language, as the desktop's
    // toolkit says it.
    function showErrorBox(caption, text, fits, depth, zoom) {
        var okText = 'Aceptar';
        var had = document.activeElement;
        var shade = document.createElement('div');
        shade.className = 'cruce-shade';
        var box = document.createElement('div');
        box.className = 'cruce-window cruce-error';
        if (zoom !== 100) box.style.zoom = zoom / 100;  // at the zoom of the window it concerns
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
            cruce.push([cruce.EVENT.dismissed, depth]);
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
        var area = cruce.viewArea();
        box.style.left = Math.max(area[0], area[0] + (area[2] - r.width) / 2) + 'px';
        box.style.top = Math.max(area[1], area[1] + (area[3] - r.height) / 2) + 'px';
        button.focus();
    }

    cruce.nodes = nodes;
    cruce.showInClient = showInClient;
    cruce.add = add;
    cruce.formElementOf = formElementOf;
    cruce.raise = raise;
    cruce.activate = activate;
    cruce.createForm = createForm;
    cruce.setContentSize = setContentSize;
    cruce.updateScrolling = updateScrolling;
    cruce.scrollBarWidth = scrollBarWidth;
    cruce.beginModal = beginModal;
    cruce.endModal = endModal;
    cruce.showMenu = showMenu;
    cruce.showErrorBox = showErrorBox;
})(cruce);
