// The page's runtime: the queue the listeners fill and the program's loops take in order, and
// the waits a loop makes on the page, for input or for the first window to be painted.
(function (cruce) {
    'use strict';

    var queue = [];

    var wake = null;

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
            if (!inputOnly || queue[i][0] !== cruce.EVENT.posted) {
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

    cruce.push = push;
    cruce.next = next;
    cruce.waitForEvent = waitForEvent;
    cruce.mayWait = mayWait;
    cruce.waitedIn = function () { return Object.keys(waitedIn); };
    cruce.noteShown = noteShown;
    cruce.painted = painted;
})(cruce);

// The program starts once the carried face has loaded: text measured before would measure in
// a stand-in face.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
    addRunDependency('cruce-face');
    Module['faces'].then(function () { removeRunDependency('cruce-face'); },
                         function () { removeRunDependency('cruce-face'); });
});
