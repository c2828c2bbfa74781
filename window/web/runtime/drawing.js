// The page's runtime: a canvas's drawing, its shapes as the program flattens them, painted
// at the screen's density when its window shows.
(function (cruce) {
    'use strict';

    // A drawing's shapes, as the program flattens them, painted onto a 2D context whose
    // scale is already set: per shape its kind, point count and points, then its fields in the
    // protocol's order (FIELD), its text by its index.
    function paint(ctx, width, height, background, numbers, texts) {
        ctx.fillStyle = cruce.css(background);
        ctx.fillRect(0, 0, width, height);
        var S = cruce.SHAPE, F = cruce.FIELD, none = cruce.COLOR.none;
        var i = 0;
        while (i < numbers.length) {
            var kind = numbers[i++], count = numbers[i++], points = [];
            for (var p = 0; p < count; ++p) points.push([numbers[i++], numbers[i++]]);
            var f = numbers.slice(i, i + F.count);
            i += F.count;
            var radius = f[F.radius], startAngle = f[F.start], sweep = f[F.sweep];
            var fill = f[F.fill], outline = f[F.outline], lineWidth = f[F.lineWidth];
            var size = f[F.textSize], bold = f[F.bold], align = f[F.align], text = texts[f[F.text]];
            ctx.beginPath();
            if (kind === S.rectangle) {
                ctx.rect(Math.min(points[0][0], points[1][0]), Math.min(points[0][1], points[1][1]),
                    Math.abs(points[1][0] - points[0][0]), Math.abs(points[1][1] - points[0][1]));
            } else if (kind === S.line || kind === S.polygon || kind === S.polyline) {
                points.forEach(function (pt, n) { n === 0 ? ctx.moveTo(pt[0], pt[1]) : ctx.lineTo(pt[0], pt[1]); });
                if (kind === S.polygon) ctx.closePath();
            } else if (kind === S.sector) {  // from the top, clockwise
                var from = (startAngle - 90) * Math.PI / 180, to = (startAngle + sweep - 90) * Math.PI / 180;
                ctx.moveTo(points[0][0], points[0][1]);
                ctx.arc(points[0][0], points[0][1], radius, from, to, sweep < 0);
                ctx.closePath();
            } else if (kind === S.circle) {
                ctx.arc(points[0][0], points[0][1], radius, 0, 2 * Math.PI);
            } else {  // a text, anchored at the middle of its line
                ctx.font = cruce.font(Math.max(1, Math.round(size)), bold);
                ctx.textAlign = ['left', 'center', 'right'][align];
                ctx.textBaseline = 'middle';
                ctx.fillStyle = cruce.css(fill === none ? 0 : fill);
                ctx.fillText(text, points[0][0], points[0][1]);
                continue;
            }
            if (kind !== S.line && kind !== S.polyline && fill !== none) {
                ctx.fillStyle = cruce.css(fill);
                ctx.fill();
            }
            if (outline !== none) {
                ctx.strokeStyle = cruce.css(outline);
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

    // A canvas scrolled out of view, as most of a window's pictures are on a phone, is painted
    // as it comes into view, or a moment later: a turn of the phone draws every picture again
    // for its new width, and the one in view comes first.
    var LATER = 30;  // milliseconds
    var inView = typeof IntersectionObserver === 'function' ? new IntersectionObserver(function (entries) {
        entries.forEach(function (e) {
            e.target.cruceInView = e.isIntersecting;
            if (e.isIntersecting && e.target.cruceUnpainted) paintNow(e.target);
        });
    }) : null;

    function draw(canvas, drawing) {
        canvas.cruceDrawing = drawing;
        if (inView !== null && !canvas.cruceObserved) {
            canvas.cruceObserved = true;
            inView.observe(canvas);
        }
        var formElement = cruce.formElementOf(canvas);
        if (formElement !== null && formElement.style.display === 'none') {
            canvas.cruceUnpainted = true;
        } else if (canvas.cruceInView === false) {
            canvas.cruceUnpainted = true;
            setTimeout(function () { if (canvas.cruceUnpainted) paintNow(canvas); }, LATER);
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

    cruce.paint = paint;
    cruce.draw = draw;
    cruce.paintPending = paintPending;
})(cruce);
