// The page's runtime: the controls' elements, their colours and styles, and the measures of
// their texts in the carried face.
(function (cruce) {
    'use strict';

    var FACE = '"Cruce Sans"';

    function css(color) {
        // r, g, b packed, or a system colour. Written as the browser writes a colour back, so
        // that setStyle sees an unchanged one.
        if (color === cruce.COLOR.windowText) return 'rgb(0, 0, 0)';
        if (color === cruce.COLOR.buttonFace) return 'rgb(240, 240, 240)';
        if (color === cruce.COLOR.window) return 'rgb(255, 255, 255)';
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

    // A control's element, of its kind: a label, an input, a text area, a button, a panel, an
    // image or a canvas, inside its window's client area or its panel.
    // Each kind of control's element and class, by its name in the kinds' table.
    var ELEMENTS = {
        label: ['div', 'cruce-label'], edit: ['input', 'cruce-edit'],
        memo: ['textarea', 'cruce-memo'], button: ['button', 'cruce-button'],
        panel: ['div', 'cruce-panel'], picture: ['img', 'cruce-picture'],
        canvas: ['canvas', 'cruce-canvas']
    };

    // The kinds' names by their numbers.
    var kindNames = [];
    Object.keys(cruce.KIND).forEach(function (k) { kindNames[cruce.KIND[k]] = k; });

    function createWidget(kind, name, parent, readOnly, border, background, wordWrap, outer, inner,
                          scrollBars, stretch, spoken, color, picture) {
        var parentNode = cruce.nodes[parent];
        if (parentNode.cruceClient) parentNode = parentNode.cruceClient;
        var K = cruce.KIND;
        var element = ELEMENTS[kindNames[kind]];
        var el = document.createElement(element[0]);
        el.className = 'cruce-control ' + element[1];
        // Ids are unique in the page: the main window's controls go by their names, any other
        // window's by its name and theirs. Every control carries its name in data-name.
        var formElement = cruce.formElementOf(parentNode);
        el.id = formElement && !formElement.cruceMain ? formElement.id + '-' + name : name;
        el.setAttribute('data-name', name);
        el.tabIndex = -1;
        if (kind === K.label && wordWrap) el.classList.add('cruce-wrap');
        if (kind === K.edit) {
            el.type = 'text';
            el.readOnly = !!readOnly;
            el.spellcheck = false;
            el.autocomplete = 'off';
        }
        if (kind === K.memo) {
            el.readOnly = !!readOnly;
            el.spellcheck = false;
            el.wrap = wordWrap ? 'soft' : 'off';
            if (scrollBars) el.classList.add('cruce-scroll');
        }
        if ((kind === K.edit || kind === K.memo) && !border) el.classList.add('cruce-borderless');
        if (kind === K.button) el.type = 'button';
        if (kind === K.panel) {
            var bevel = ['none', 'lowered', 'raised'];
            el.classList.add('cruce-outer-' + bevel[outer], 'cruce-inner-' + bevel[inner]);
        }
        if (kind === K.picture) {
            el.alt = '';
            el.draggable = false;
            if (stretch) el.classList.add('cruce-stretch');
            el.src = 'data:image/x-icon;base64,' +
                base64(picture);
        }
        if (kind === K.canvas) el.setAttribute('role', 'img');
        if (background !== cruce.COLOR.none) el.style.background = css(background);
        el.style.color = css(color);
        if (spoken) {
            el.setAttribute('aria-label', spoken);
            if (kind === K.picture) el.alt = spoken;
        }
        if (kind === K.edit) {
            el.addEventListener('input', function () { cruce.push([cruce.EVENT.edited, el.cruceHandle]); });
        }
        if (kind === K.button) {
            el.addEventListener('click', function () {
                if (!el.disabled) cruce.push([cruce.EVENT.click, el.cruceHandle]);
            });
        }
        parentNode.appendChild(el);
        return cruce.add(el);
    }

    // Bytes as base64, in one call where the browser has one.
    function base64(bytes) {
        if (typeof bytes.toBase64 === 'function') return bytes.toBase64();
        var text = '';
        for (var i = 0; i < bytes.length; i += 4096) {
            text += String.fromCharCode.apply(null, bytes.subarray(i, i + 4096));
        }
        return btoa(text);
    }

    var measurer = null;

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

    cruce.css = css;
    cruce.setStyle = setStyle;
    cruce.font = font;
    cruce.createWidget = createWidget;
    cruce.base64 = base64;
    cruce.measure = measure;
    cruce.fit = fit;
    cruce.wrappedHeight = wrappedHeight;
    cruce.texts = function (all) { return all.split('\x1f'); };
})(cruce);
