// The page's runtime: text and pictures onto the clipboard, whose outcome the browser gives
// later, queued for the program.
(function (cruce) {
    'use strict';

    function copyText(text) {
        if (navigator.clipboard && navigator.clipboard.writeText) {
            navigator.clipboard.writeText(text).then(
                function () { cruce.push([cruce.EVENT.copied, 0, 1]); },
                function () { cruce.push([cruce.EVENT.copied, 0, 0]); });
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
        cruce.paint(canvas.getContext('2d'), width, height, background, numbers, texts);
        var png = new Promise(function (resolve, reject) {
            canvas.toBlob(function (blob) { blob ? resolve(blob) : reject(); }, 'image/png');
        });
        navigator.clipboard.write([new ClipboardItem({'image/png': png})]).then(
            function () { cruce.push([cruce.EVENT.copied, 1, 1]); },
            function () { cruce.push([cruce.EVENT.copied, 1, 0]); });
        return 2;
    }

    cruce.copyText = copyText;
    cruce.copyImage = copyImage;
})(cruce);
