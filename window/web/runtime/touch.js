// The page's runtime on touch screens and small ones: what the person sees of the page, the
// windows kept where their title bars can be reached, the long press that opens a window's
// menu where the browser sends none. A drag across a picture scrolls its window where it
// overflows and is never a step: a step is a tap on a button or a key.
(function (cruce) {
    'use strict';

    // What shows of the page, in the page's coordinates: the visual viewport when a pinch has
    // zoomed in, [left, top, width, height].
    // A browser that has zoomed out to show windows beyond the screen's edge shows more than
    // the screen: the screen's size, the page's width for the device, bounds it.
    function viewArea() {
        var v = window.visualViewport, root = document.documentElement;
        if (!v) return [window.scrollX, window.scrollY, root.clientWidth, root.clientHeight];
        return [Math.round(v.pageLeft), Math.round(v.pageTop), Math.floor(Math.min(v.width, root.clientWidth)),
                Math.floor(Math.min(v.height, root.clientHeight))];
    }

    // A window's top-left corner brought where the window shows whole if it fits, and where
    // its title bar's left end shows if it does not.
    var TITLE = 24;
    function placeInView(el, left, top) {
        var a = viewArea();
        var width = el.offsetWidth, height = el.offsetHeight;
        left = Math.max(a[0], Math.min(left, a[0] + a[2] - Math.min(width, a[2])));
        top = Math.max(a[1], Math.min(top, a[1] + a[3] - Math.min(height, a[3])));
        return [left, top];
    }

    // Where a dragged window may go: its title bar always within reach, a finger's width of it
    // at least in view across.
    var GRIP = 48;
    function dragTo(el, left, top) {
        var a = viewArea();
        var width = el.offsetWidth;
        left = Math.max(a[0] - width + GRIP, Math.min(left, a[0] + a[2] - GRIP));
        top = Math.max(a[1], Math.min(top, a[1] + a[3] - TITLE));
        el.style.left = Math.round(left) + 'px';
        el.style.top = Math.round(top) + 'px';
    }

    // After the screen turns or shrinks, every shown window back into view.
    function keepAllInView() {
        document.querySelectorAll('.cruce-window').forEach(function (el) {
            if (el.style.display === 'none') return;
            var at = placeInView(el, parseInt(el.style.left, 10) || 0, parseInt(el.style.top, 10) || 0);
            el.style.left = at[0] + 'px';
            el.style.top = at[1] + 'px';
        });
    }

    // The box being typed in, above the on-screen keyboard that has just taken the bottom of the
    // screen: its window's content scrolled, and where that is not enough the window moved up,
    // its title bar kept in view, until the box shows.
    var KEYBOARD_MARGIN = 8;
    function keepTypingInView() {
        var el = document.activeElement;
        if (!el || (el.tagName !== 'INPUT' && el.tagName !== 'TEXTAREA')) return;
        var win = el.closest('.cruce-window');
        if (!win) return;
        var v = window.visualViewport;
        var bottom = v ? v.offsetTop + v.height : window.innerHeight;
        var below = el.getBoundingClientRect().bottom + KEYBOARD_MARGIN - bottom;
        if (below <= 0) return;
        var client = el.closest('.cruce-client');
        if (client && client.classList.contains('cruce-scrolls')) {
            var before = client.scrollTop;
            client.scrollTop += below;
            below -= client.scrollTop - before;
        }
        if (below > 0) {
            var top = parseInt(win.style.top, 10) || 0;
            win.style.top = Math.max(viewArea()[1], top - below) + 'px';
        }
    }

    // A press held still for this long opens the window's menu, as a right click does: Safari
    // on a tablet or a phone sends no menu event for it, and a read-only box would otherwise
    // get the browser's own.
    var HOLD = 650, SLACK = 10;
    var held = null, lastTouch = -1e9, swallowClick = false;

    function touchedRecently() {
        return performance.now() - lastTouch < 1500;
    }

    function cancelLongPress() {
        if (held) clearTimeout(held.timer);
        held = null;
    }

    function openMenu(formElement, x, y) {
        if (!formElement || formElement.inert) return false;
        if (!Module._cruce_hasContextMenu(formElement.cruceForm)) return false;
        cruce.push([cruce.EVENT.menu, formElement.cruceHandle, 1, Math.round(x), Math.round(y)]);
        return true;
    }

    function onTouchStart(e) {
        lastTouch = performance.now();
        cancelLongPress();
        if (e.touches.length !== 1) return;
        var t = e.touches[0];
        var formElement = cruce.formElementOf(e.target);
        var target = e.target;
        if (!formElement || target.closest('.cruce-title') || target.tagName === 'BUTTON') return;
        // A box that can be edited keeps the browser's own long press: its caret and edit menu.
        if ((target.tagName === 'INPUT' || target.tagName === 'TEXTAREA') && !target.readOnly) return;
        held = {x: t.pageX, y: t.pageY, target: target, startX: t.clientX, startY: t.clientY};
        held.timer = setTimeout(function () {
            var at = held;
            held = null;
            if (at && openMenu(cruce.formElementOf(at.target), at.x, at.y)) swallowClick = true;
        }, HOLD);
    }

    function onTouchMove(e) {
        if (!held || e.touches.length !== 1) return cancelLongPress();
        var t = e.touches[0];
        if (Math.abs(t.clientX - held.startX) > SLACK || Math.abs(t.clientY - held.startY) > SLACK) cancelLongPress();
    }

    function onTouchEnd(e) {
        cancelLongPress();
        if (swallowClick) {
            e.preventDefault();  // the press opened the menu: no click, no mouse events after it
            swallowClick = false;
        }
    }

    function startTouch() {
        document.addEventListener('touchstart', onTouchStart, {capture: true, passive: true});
        document.addEventListener('touchmove', onTouchMove, {capture: true, passive: true});
        document.addEventListener('touchend', onTouchEnd, {capture: true, passive: false});
        document.addEventListener('touchcancel', cancelLongPress, {capture: true, passive: true});
        window.addEventListener('resize', function () {
            cruce.push([cruce.EVENT.view]);  // each window arranged for the new size
            keepAllInView();
            // After the windows are arranged: a keyboard that shrinks the page shrinks them.
            requestAnimationFrame(keepTypingInView);
        });
        // The browser's keyboard coming and going keeps the windows and the box being typed in
        // in view; a pinch zooms the page and leaves them where they are.
        if (window.visualViewport) {
            window.visualViewport.addEventListener('resize', function () {
                if (Math.abs(window.visualViewport.scale - 1) < 0.01) {
                    keepAllInView();
                    keepTypingInView();
                }
            });
        }
    }

    cruce.viewArea = viewArea;
    cruce.placeInView = placeInView;
    cruce.dragTo = dragTo;
    cruce.keepAllInView = keepAllInView;
    cruce.touchedRecently = touchedRecently;
    cruce.cancelLongPress = cancelLongPress;
    cruce.openMenu = openMenu;
    cruce.startTouch = startTouch;
})(cruce);
