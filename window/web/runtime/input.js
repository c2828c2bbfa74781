// The page's runtime: the listeners that ask the program whether it takes a key, a click or
// a menu, stop the browser's own handling if so, and queue the input for the program's loop.
(function (cruce) {
    'use strict';

    var onMac = /Mac|iPhone|iPad/.test(navigator.platform || '');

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
        return cruce.KEYS[key] || 0;
    }

    function onKeyDown(e) {
        var formElement = cruce.formElementOf(e.target);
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
                cruce.push([cruce.EVENT.enter, form]);
            }
            return;
        }
        if (e.key === 'Escape' && plain) {
            if (Module._cruce_takesEscape(formElement.cruceForm)) {
                e.preventDefault();
                cruce.push([cruce.EVENT.escape, form]);
            }
            return;
        }
        if (e.key === ' ' && plain && e.target.tagName === 'BUTTON') {
            e.preventDefault();  // pressed at once, as the desktops' buttons are by Space
            if (!e.target.disabled) cruce.push([cruce.EVENT.click, e.target.cruceHandle]);
            return;
        }
        var key = keyOf(e);
        if (key !== 0 && Module._cruce_takesKey(formElement.cruceForm, key, ctrl ? 1 : 0, e.shiftKey ? 1 : 0)) {
            e.preventDefault();
            e.stopPropagation();
            cruce.push([cruce.EVENT.key, form, key, ctrl ? 1 : 0, e.shiftKey ? 1 : 0]);
        }
    }

    function onFocusIn(e) {
        var formElement = cruce.formElementOf(e.target);
        if (!formElement) return;
        formElement.cruceFocus = e.target;
        cruce.push([cruce.EVENT.focus, formElement.cruceHandle]);
    }

    function onContextMenu(e) {
        cruce.cancelLongPress();  // the browser's own long press came first
        var formElement = cruce.formElementOf(e.target);
        if (!formElement || formElement.inert) return;
        var tag = e.target.tagName;
        // A box keeps the browser's own edit menu, but for a finger on one that cannot be
        // edited: there the window's menu is the one of use.
        var box = tag === 'INPUT' || tag === 'TEXTAREA';
        if (box && !(e.target.readOnly && (e.pointerType === 'touch' || cruce.touchedRecently()))) return;
        if (Module._cruce_hasContextMenu(formElement.cruceForm)) {
            e.preventDefault();
            cruce.push([cruce.EVENT.menu, formElement.cruceHandle, 1, Math.round(e.pageX), Math.round(e.pageY)]);
        }
    }

    // A press on a window's background brings the window forward and keeps the focus where it
    // was in it, as a desktop does; a press on a control goes on as the browser does it.
    function onMouseDown(e) {
        var formElement = cruce.formElementOf(e.target);
        if (!formElement || formElement.inert) return;
        var tag = e.target.tagName;
        if (tag === 'INPUT' || tag === 'TEXTAREA' || tag === 'BUTTON') {
            cruce.raise(formElement);
            return;
        }
        if (e.target.closest('.cruce-title')) return;
        e.preventDefault();
        cruce.activate(formElement);
    }

    // A click or a tap on a canvas, at its point from the canvas's corner.
    function onClick(e) {
        var target = e.target;
        if (target.tagName !== 'CANVAS' || e.button !== 0) return;
        var formElement = cruce.formElementOf(target);
        if (!formElement || formElement.inert) return;
        var box = target.getBoundingClientRect();
        cruce.push([cruce.EVENT.pressed, target.cruceHandle, Math.floor(e.clientX - box.left),
                    Math.floor(e.clientY - box.top)]);
    }

    function start() {
        cruce.startTouch();
        document.addEventListener('click', onClick, true);
        document.addEventListener('mousedown', onMouseDown, true);
        document.addEventListener('keydown', onKeyDown, true);
        document.addEventListener('focusin', onFocusIn, true);
        document.addEventListener('contextmenu', onContextMenu, true);
        window.addEventListener('languagechange', function () { cruce.push([cruce.EVENT.locale]); });
    }

    cruce.start = start;
})(cruce);
