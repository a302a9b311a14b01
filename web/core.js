// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's typed face on the WebAssembly core (web/page_core.cpp): every
// export wrapped once with its types, the choices as named constants that
// carry the C++ enums' names and numbers (a test holds the two together),
// and strings, JSON and pixels carried across the boundary in one place.
// No other module calls an export by its `_kv_` name.

import { Boundaries } from "./core_memory.js";

// The window's commands by name (front/choices.h).
export const Command = Object.freeze({
  Simulation: 0, Info: 1, Stopp: 2, Weiter: 3, Null: 4, An: 5, Aus: 6, Pulse: 7, Ende: 8, ResetLeft: 9,
  ResetRight: 10,
});
// The window's sliders by name (front/choices.h).
export const SliderName = Object.freeze({
  Frequency: 0, Amplitude: 1, Coupling: 2, Speed: 3, LeftMarker: 4, RightMarker: 5,
});
// What the stopwatch's controls ask of it (front/choices.h).
export const StopwatchAction = Object.freeze({ StartOrStop: 0, Reset: 1, PulseStarts: 2, PulseDoesNot: 3 });
// The measurements' page's diagram (front/choices.h).
export const Diagram = Object.freeze({ Displacement: 0, Energy: 1 });
// The resonances' page's two charts (front/choices.h).
export const Chart = Object.freeze({ Curve: 0, Bars: 1 });
// The tables of measurements (front/choices.h).
export const MeasurementTable = Object.freeze({ Displacement: 0, Energy: 1, Curve: 2 });
// The run's state as bits (front/choices.h).
export const RunBit = Object.freeze({
  Running: 1, Paused: 2, Harmonic: 4, Pulse: 8, FixedEnd: 16, LooseEnd: 32, Hand: 64,
});
// The boundary, numbered as its radio buttons stand (sim/control_values.h).
export const Boundary = Object.freeze({ RunningWave: 0, FixedEnd: 1, LooseEnd: 2 });
// A single step's size (sim/lab_physics.h).
export const StepSize = Object.freeze({ Frame: 0, Cycle: 1, TenthOfAUnit: 2, Unit: 3 });
// What a press on the animation takes (front/hands.h).
export const Grip = Object.freeze({ None: 0, Ball: 1, LeftMarker: 2, RightMarker: 3, Junction: 4 });

/** @typedef {number} Pointer an address in the core's memory */

/**
 * The Emscripten module as web/CMakeLists.txt exports it (web/exports_*.cpp).
 * @typedef {object} KorvandoModule
 * @property {Uint8Array} HEAPU8
 * @property {(at: Pointer) => string} UTF8ToString
 * @property {(bytes: number) => Pointer} _malloc
 * @property {(at: Pointer) => void} _free
 * @property {(() => void) | undefined} onSessionChanged called within the session's operation when it changed
 * @property {(slider: number, position: number) => void} _kv_set_position
 * @property {(slider: number) => number} _kv_position
 * @property {(frequency: number, amplitude: number, coupling: number, speed: number, boundary: number) => void} _kv_set_controls
 * @property {(boundary: number) => void} _kv_choose_boundary
 * @property {() => number} _kv_boundary
 * @property {(command: number) => void} _kv_command
 * @property {(command: number) => number} _kv_offers
 * @property {() => number} _kv_info_shown
 * @property {(on: number) => void} _kv_set_shutters
 * @property {() => number} _kv_shutters
 * @property {(panel: number, side: number) => number} _kv_marker_panel
 * @property {(nowMs: number) => void} _kv_start_run
 * @property {(nowMs: number) => Pointer} _kv_run_pass
 * @property {(rate: number) => void} _kv_set_cycle_rate
 * @property {() => number} _kv_cycle_rate
 * @property {() => void} _kv_new_machine
 * @property {(scale: number) => void} _kv_set_frame_scale
 * @property {() => void} _kv_show_frame
 * @property {() => Pointer} _kv_frame_take
 * @property {() => number} _kv_frame_width
 * @property {() => number} _kv_frame_height
 * @property {(column: number) => number} _kv_pendulum_at_marker
 * @property {(column: number, row: number, onAnimation: number, fingerZoom: number) => number} _kv_grip_at
 * @property {(row: number) => void} _kv_take_ball
 * @property {(row: number) => void} _kv_move_ball
 * @property {() => void} _kv_let_go
 * @property {(pointer: number, column: number, row: number, onAnimation: number, fingerZoom: number) => number} _kv_pointer_press
 * @property {(pointer: number) => number} _kv_pointer_grip
 * @property {(column: number) => void} _kv_move_junction
 * @property {(pointer: number) => number} _kv_pointer_end
 * @property {() => number} _kv_machine_tempo
 * @property {() => Pointer} _kv_description
 * @property {() => number} _kv_sim_time
 * @property {(pendulum: number) => number} _kv_x
 * @property {() => number} _kv_state
 * @property {(asLink: number) => Pointer} _kv_experiment
 * @property {(asLink: number, text: Pointer, length: number) => Pointer} _kv_apply_experiment
 * @property {() => number} _kv_ready_count
 * @property {(index: number) => Pointer} _kv_ready
 * @property {(index: number) => number} _kv_start_ready
 * @property {() => Pointer} _kv_layout_json
 * @property {() => void} _kv_shown_picture
 * @property {() => Pointer} _kv_picture_pixels
 * @property {() => Pointer} _kv_print_scene
 * @property {(on: number) => void} _kv_set_lab
 * @property {() => number} _kv_lab
 * @property {(position: number) => void} _kv_set_damping_position
 * @property {() => number} _kv_damping_position
 * @property {(on: number) => void} _kv_set_ideal_ends
 * @property {() => number} _kv_ideal_ends
 * @property {(on: number, junction: number, massRatio: number, couplingRatio: number) => void} _kv_set_medium
 * @property {(part: number) => number} _kv_medium
 * @property {(on: number) => void} _kv_set_matched_end
 * @property {() => number} _kv_matched_end
 * @property {(omega: number) => void} _kv_choose_omega
 * @property {() => number} _kv_chosen_omega
 * @property {(omega: number) => number} _kv_choose_typed_omega
 * @property {(settled: number) => number} _kv_standing_wave
 * @property {(size: number) => void} _kv_single_step
 * @property {(action: number) => void} _kv_stopwatch
 * @property {() => number} _kv_stopwatch_state
 * @property {() => Pointer} _kv_lab_readings
 * @property {(diagram: number) => Pointer} _kv_diagram_words
 * @property {() => Pointer} _kv_print_caption
 * @property {(diagram: number, width: number, height: number) => Pointer} _kv_draw_plot
 * @property {() => Pointer} _kv_plot_pixels
 * @property {() => Pointer} _kv_resonances
 * @property {(chart: number, width: number, height: number) => Pointer} _kv_draw_chart
 * @property {() => void} _kv_measure_start
 * @property {() => number} _kv_measure_slice
 * @property {() => void} _kv_measure_stop
 * @property {(table: number) => Pointer} _kv_table_header
 * @property {(table: number, header: Pointer, csv: number, decimal: number) => Pointer} _kv_table
 * @property {() => Pointer} _kv_guide_json
 */

/** @typedef {(options: { wasmBinary: Uint8Array }) => Promise<KorvandoModule>} CoreFactory */

/** @typedef {[string, string]} LayoutText a German source and its translator's note */
/**
 * A second medium from its junction pendulum on: its inertia and coupling
 * against the first medium's.
 * @typedef {object} Medium
 * @property {boolean} on
 * @property {number} junction the first pendulum of the second medium
 * @property {number} massRatio m₂/m₁
 * @property {number} couplingRatio k₂/k₁
 */

/**
 * @typedef {object} LayoutControl
 * @property {string} name
 * @property {"panel"|"label"|"button"|"slider"|"radio"|"animation"|"marker"|"picture"} kind
 * @property {string} parent
 * @property {number} left
 * @property {number} top
 * @property {number} width
 * @property {number} height
 * @property {LayoutText} caption
 * @property {LayoutText} accessible
 * @property {number} fontSize
 * @property {boolean} bold
 * @property {boolean} shown
 * @property {string} fill
 */
/**
 * @typedef {object} SliderRange
 * @property {number} minimum
 * @property {number} maximum
 * @property {number} start
 * @property {number} perUnit
 * @property {number} decimals
 */
/**
 * The window's layout table with its colours and measures.
 * @typedef {object} Layout
 * @property {string} context
 * @property {number} width
 * @property {number} height
 * @property {string} fill
 * @property {string} text
 * @property {number} fontSize
 * @property {number} markerTop
 * @property {number} markerHeight
 * @property {number} lineWidth
 * @property {number} shutterEnd
 * @property {number} areaLeft
 * @property {number} pulseCoupling
 * @property {number} pulseAmplitude
 * @property {string} labFill
 * @property {number} menuCycleRate
 * @property {number} fingerTarget a finger's target across, CSS pixels
 * @property {LayoutControl[]} menuButtons the buttons that open the menu, besides the controls; no Tab stops
 * @property {{ left: number, top: number, width: number, height: number }} resume "wie vorher fortsetzen" on the info page
 * @property {LayoutControl[]} controls
 * @property {LabLayout} lab
 * @property {Record<string, SliderRange>} sliders
 */
/**
 * A control of the lab panel at 1 : 1 in its page, with its German words.
 * @typedef {object} LabControl
 * @property {number} left
 * @property {number} top
 * @property {number} width
 * @property {number} height
 * @property {string|null} caption
 * @property {string|null} accessible its name for a screen reader, where that is not its caption
 * @property {string|null} description what it does, for a screen reader
 * @property {string|null} tip its tool tip
 */
/**
 * The lab panel's place in the client, the layout's size with it, and its controls by name.
 * @typedef {object} LabLayout
 * @property {{ left: number, top: number, width: number, height: number }} area
 * @property {{ width: number, height: number }} size
 * @property {Record<string, LabControl>} controls
 */
/**
 * A number of a readout and how it is written.
 * @typedef {object} ReadingNumber
 * @property {number} value
 * @property {number} decimals
 * @property {"whole"|"shortest"|"word"|"fixed"} form
 * @property {string} [word]
 */
/**
 * A readout: its name, its German text with %1, %2, … and their numbers.
 * @typedef {object} Reading
 * @property {string} [name]
 * @property {string} source
 * @property {ReadingNumber[]} numbers
 */
/**
 * What the page shows of an experiment.
 * @typedef {object} ExperimentShown
 * @property {number} frequency
 * @property {number} amplitude
 * @property {number} coupling
 * @property {number} speed
 * @property {number} boundary
 * @property {number} leftMarker
 * @property {number} rightMarker
 * @property {boolean} shutters
 * @property {number} cycleRate
 * @property {number} gamma
 * @property {number} omega
 * @property {boolean} lab
 */
/** @typedef {ExperimentShown & { name: string, pulse: boolean }} ReadyExperiment */
/**
 * The animation's description: the session's four German sentences (the
 * run, the drive, the boundary, the marker lines) and the two pendulums the
 * last one names for %1 and %2.
 * @typedef {object} DescriptionWords
 * @property {string} context
 * @property {[string, string, string, string]} sentences
 * @property {number} left
 * @property {number} right
 */
/**
 * An experiment applied: what it set, or the German sentence and its values that say what is wrong.
 * @typedef {(ExperimentShown & { ok: true }) | { ok: false, message: [string, ...string[]] }} ExperimentRead
 */
/**
 * @typedef {object} DiagramWords
 * @property {Reading} legend
 * @property {Reading} description
 * @property {[string, string]} stopwatch the stopwatch button's caption and its name, German
 */
/**
 * @typedef {object} PlotTick
 * @property {number} value
 * @property {number} at device pixels from the field's left or top edge
 */
/**
 * What is written beside a diagram drawn by the core.
 * @typedef {object} PlotDrawn
 * @property {PlotTick[]} times
 * @property {PlotTick[]} values
 * @property {number} decimals
 * @property {number} exponent
 * @property {number} [left] the pendulums the displacement diagram follows
 * @property {number} [right]
 */
/**
 * Where a chart's numbered ticks lie, drawn by the core.
 * @typedef {object} ChartDrawn
 * @property {PlotTick[]} across along the bottom edge
 * @property {PlotTick[]} up up the left edge
 * @property {number} acrossDecimals
 * @property {number} upDecimals
 */
/**
 * @typedef {object} ModeEntry
 * @property {number} omega
 * @property {Reading} reading
 */
/**
 * The resonances' page as the core works it out.
 * @typedef {object} Resonances
 * @property {Reading[]} readings
 * @property {ModeEntry[]} modes
 * @property {number} omega
 * @property {number} top
 * @property {boolean} chosen
 * @property {boolean} standing an eigenfrequency is chosen: a standing wave can be set up at it
 * @property {number} pendulum
 * @property {boolean} measuring
 * @property {number} progress the measurement's, 0 … 1
 * @property {number} measured
 * @property {Reading[]} measurement the time still to compute, the points not settled and why one stopped, in words
 * @property {Reading} refusal what the ω field says of a value it refuses: the limits
 */
/**
 * @typedef {object} PrintPanel
 * @property {number} left
 * @property {number} top
 * @property {number} width
 * @property {number} height
 * @property {boolean} shutter
 */
/**
 * The worksheet picture's scene, at 1 : 1 in the animation area.
 * @typedef {object} PrintScene
 * @property {number} width
 * @property {number} height
 * @property {number} restRow
 * @property {number} radius
 * @property {string} ink
 * @property {string} paper
 * @property {string} ballFill
 * @property {string} shutterFill
 * @property {[number, number][]} balls
 * @property {PrintPanel[]} panels
 */
/**
 * @typedef {object} GuideControlRow
 * @property {string} first
 * @property {string} second
 * @property {boolean} labelled
 * @property {string} does
 * @property {string} [pageDoes]
 */
/**
 * @typedef {object} GuideRow
 * @property {string} what
 * @property {boolean} named
 * @property {string} does
 */
/**
 * The quick guide's rows and words.
 * @typedef {object} GuideData
 * @property {string} context
 * @property {string} menuContext
 * @property {string} title
 * @property {string} intro
 * @property {string} controlsHeading
 * @property {string} menuHeading
 * @property {string} keysHeading
 * @property {string} mouseHeading
 * @property {string} labHeading
 * @property {GuideControlRow[]} controls
 * @property {GuideRow[]} keys
 * @property {GuideRow[]} mouse
 * @property {{ entry: string, does: string }[]} menu
 * @property {{ what: string, does: string }[]} lab the lab view's controls, texts of its own context
 */
/** @typedef {ReturnType<typeof WrapCore>} Core */


/** @param {boolean} on */
const Flag = (on) => (on ? 1 : 0);

/** @typedef {ReturnType<typeof Boundaries>} Crossing */
/** @typedef {{ image: ImageData, changes: number, boxes: Int32Array }} TakenFrame */

// The controls, the run and the frame.
/** @param {KorvandoModule} module @param {Crossing} x */
function RunExports(module, x) {
  // An ImageData over the frame's pixels in the core's memory, made anew
  // when they move or the memory grows.
  /** @type {ImageData|null} */
  let frame = null;
  let frameAt = 0;
  /** The frame as the core hands it at `at` (`changes` -1 for the whole frame, else the number of boxes,
   * four numbers each in `boxes`: left, top, right, bottom), its pixels in the core's memory; until the next take.
   * @param {Pointer} at @returns {TakenFrame} */
  const Taken = (at) => {
    const [changes, width, height, pixels] = new Int32Array(module.HEAPU8.buffer, at, 4);
    if (!frame || frame.data.buffer !== module.HEAPU8.buffer || frame.width !== width ||
        frame.height !== height || frameAt !== pixels) {
      frame = new ImageData(x.PixelView(pixels, width, height), width, height);
      frameAt = pixels;
    }
    return { image: frame, changes, boxes: new Int32Array(module.HEAPU8.buffer, at + 16, Math.max(0, changes) * 4) };
  };
  return {
    /** The session's change signal to `listener`; it comes within the session's operation.
     * @param {() => void} listener */
    OnChange: (listener) => { module.onSessionChanged = listener; },
    /** A slider moved to `position`, clamped to its range.
     * @param {number} slider a {@link SliderName} @param {number} position */
    SetPosition: (slider, position) => module._kv_set_position(slider, position),
    /** @param {number} slider a {@link SliderName} */
    Position: (slider) => module._kv_position(slider),
    /** @param {number} boundary a {@link Boundary} */
    ChooseBoundary: (boundary) => module._kv_choose_boundary(boundary),
    /** The checked boundary, a {@link Boundary}. */
    Boundary: () => module._kv_boundary(),
    /** @param {number} command a {@link Command} */
    Press: (command) => module._kv_command(command),
    /** Whether the command's button shows (of a pair, the one in its place).
     * @param {number} command a {@link Command} */
    Offers: (command) => module._kv_offers(command) !== 0,
    InfoShown: () => module._kv_info_shown() !== 0,
    /** @param {boolean} on */
    SetShutters: (on) => module._kv_set_shutters(Flag(on)),
    Shutters: () => module._kv_shutters() !== 0,
    /** A marker panel's place: its window column and width (0 or less: not shown).
     * @param {0|1} panel 0 the left, 1 the right */
    MarkerPanel: (panel) => ({ left: module._kv_marker_panel(panel, 0), width: module._kv_marker_panel(panel, 1) }),
    /** "Simulation": the run started at `nowMs`, or the active one restarted.
     * @param {number} nowMs */
    StartRun: (nowMs) => module._kv_start_run(nowMs),
    /** One pass at the animation frame's time and the frame taken after it, as {@link TakeFrame}
     * takes it, in one call; null once the run has ended.
     * @param {number} nowMs @returns {TakenFrame | null} */
    RunPass: (nowMs) => {
      const at = module._kv_run_pass(nowMs);
      return at === 0 ? null : Taken(at);
    },
    /** @param {number} rate cycles per second */
    SetCycleRate: (rate) => module._kv_set_cycle_rate(rate),
    CycleRate: () => module._kv_cycle_rate(),
    /** Whether the experiment's own tempo is the machine's, run at the menu's steady speed. */
    MachineTempo: () => module._kv_machine_tempo() !== 0,
    /** A fresh session, as a program started anew has it. */
    NewMachine: () => module._kv_new_machine(),
    /** @returns {DescriptionWords} */
    Description: () => x.Json(module._kv_description()),
    /** The run's state as {@link RunBit} bits. */
    State: () => module._kv_state(),
    /** Whether the run's state has `bit`.
     * @param {number} bit a {@link RunBit} */
    InState: (bit) => (module._kv_state() & bit) !== 0,
    /** @param {number} scale device pixels to a pixel of the layout */
    SetFrameScale: (scale) => module._kv_set_frame_scale(scale),
    /** The frame and what changed since it was last taken, in one call. @returns {TakenFrame} */
    TakeFrame: () => Taken(module._kv_frame_take()),
  };
}

// Experiments, pictures and hands.
/** @param {KorvandoModule} module @param {Crossing} x */
function SceneExports(module, x) {
  const { Text, Json, WithText, ImageCopy } = x;
  return {
    /** The experiment shown, as a link's fragment or a file's document.
     * @param {boolean} asLink */
    Experiment: (asLink) => Text(module._kv_experiment(Flag(asLink))),
    /** An experiment read from a link or a file's document (its own bytes, read as the desktop reads
     * them), and applied if every value holds.
     * @param {boolean} asLink @param {string|Uint8Array} text @returns {ExperimentRead} */
    ApplyExperiment: (asLink, text) =>
      WithText(text, (at, length) => Json(module._kv_apply_experiment(Flag(asLink), at, length))),
    /** @returns {ReadyExperiment[]} */
    ReadyExperiments: () => Array.from({ length: module._kv_ready_count() },
                                       (_, i) => /** @type {ReadyExperiment} */ (Json(module._kv_ready(i)))),
    /** A ready-made experiment started as the desktop starts it; whether the run has yet to be started.
     * @param {number} index */
    StartReady: (index) => module._kv_start_ready(index) !== 0,
    /** @returns {Layout} */
    Layout: () => Json(module._kv_layout_json()),
    /** @returns {GuideData} */
    Guide: () => Json(module._kv_guide_json()),
    /** The animation as shown, with the marker panels drawn in, copied out. */
    ShownPicture: () => {
      module._kv_shown_picture();
      return ImageCopy(module._kv_picture_pixels(), module._kv_frame_width(), module._kv_frame_height());
    },
    /** @returns {PrintScene} */
    PrintScene: () => Json(module._kv_print_scene()),
    /** The settings and, with a second medium, its words.
     * @returns {Reading[]} */
    PrintCaption: () => Json(module._kv_print_caption()),
    /** What a press takes, a {@link Grip}.
     * @param {number} column a window column @param {number} row a frame row @param {boolean} onAnimation
     * @param {number} [fingerZoom] for a finger's press, the CSS pixels to a pixel at 1 : 1 */
    GripAt: (column, row, onAnimation, fingerZoom = 0) => module._kv_grip_at(column, row, Flag(onAnimation), fingerZoom),
    /** @param {number} row a frame row */
    TakeBall: (row) => module._kv_take_ball(row),
    /** @param {number} row a frame row */
    MoveBall: (row) => module._kv_move_ball(row),
    LetGo: () => module._kv_let_go(),
    /** What a press of a pointer (by its id) takes, a {@link Grip}: none where another pointer holds it.
     * @param {number} pointer @param {number} column a window column @param {number} row a frame row
     * @param {boolean} onAnimation @param {number} [fingerZoom] for a finger's press, the CSS pixels to a pixel at 1 : 1 */
    PointerPress: (pointer, column, row, onAnimation, fingerZoom = 0) =>
      module._kv_pointer_press(pointer, column, row, Flag(onAnimation), fingerZoom),
    /** What a pointer holds, a {@link Grip}.
     * @param {number} pointer */
    PointerGrip: (pointer) => module._kv_pointer_grip(pointer),
    /** The junction's line dragged ({@link Grip}.Junction) to a window column, within its limits.
     * @param {number} column a window column */
    MoveJunction: (column) => module._kv_move_junction(column),
    /** A pointer ended or cancelled: what it held, a {@link Grip}, now free.
     * @param {number} pointer */
    PointerEnd: (pointer) => module._kv_pointer_end(pointer),
  };
}

// The lab view.
/** @param {KorvandoModule} module @param {Crossing} x */
function LabExports(module, x) {
  const { Text, Json, WithText, ImageView } = x;
  return {
    /** @param {boolean} on */
    SetLab: (on) => module._kv_set_lab(Flag(on)),
    Lab: () => module._kv_lab() !== 0,
    /** @param {number} position */
    SetDampingPosition: (position) => module._kv_set_damping_position(position),
    DampingPosition: () => module._kv_damping_position(),
    /** @param {boolean} on */
    SetIdealEnds: (on) => module._kv_set_ideal_ends(Flag(on)),
    IdealEnds: () => module._kv_ideal_ends() !== 0,
    /** The second medium, which the core keeps within its limits.
     * @param {Medium} medium */
    SetMedium: (medium) => module._kv_set_medium(Flag(medium.on), medium.junction, medium.massRatio,
                                                 medium.couplingRatio),
    /** @param {boolean} on */
    SetMatchedEnd: (on) => module._kv_set_matched_end(Flag(on)),
    MatchedEnd: () => module._kv_matched_end() !== 0,
    /** @returns {Medium} */
    Medium: () => ({
      on: module._kv_medium(0) !== 0, junction: module._kv_medium(1), massRatio: module._kv_medium(2),
      couplingRatio: module._kv_medium(3),
    }),
    /** @returns {Reading[]} */
    LabReadings: () => Json(module._kv_lab_readings()),
    /** The diagram's legend and description, and the stopwatch button's caption and name.
     * @param {number} diagram a {@link Diagram} @returns {DiagramWords} */
    DiagramWords: (diagram) => Json(module._kv_diagram_words(diagram)),
    /** @param {number} size a {@link StepSize} */
    SingleStep: (size) => module._kv_single_step(size),
    /** @param {number} action a {@link StopwatchAction} */
    Stopwatch: (action) => module._kv_stopwatch(action),
    StopwatchState: () => {
      const state = module._kv_stopwatch_state();
      return { running: (state & 1) !== 0, onPulse: (state & 2) !== 0 };
    },
    /** A diagram drawn at `width` × `height` device pixels, and what goes beside it; the image is
     * the core's memory, valid until the next diagram or chart is drawn.
     * @param {number} diagram a {@link Diagram} @param {number} width @param {number} height */
    DrawPlot: (diagram, width, height) => {
      /** @type {PlotDrawn} */
      const drawn = Json(module._kv_draw_plot(diagram, width, height));
      return { drawn, image: ImageView(module._kv_plot_pixels(), Math.max(1, width), Math.max(1, height)) };
    },
    /** @returns {Resonances} */
    Resonances: () => Json(module._kv_resonances()),
    /** A chart of the last Resonances, in the core's memory until the next diagram or chart is drawn.
     * @param {number} chart a {@link Chart} @param {number} width @param {number} height */
    DrawChart: (chart, width, height) => {
      /** @type {ChartDrawn} */
      const drawn = Json(module._kv_draw_chart(chart, width, height));
      return { drawn, image: ImageView(module._kv_plot_pixels(), Math.max(1, width), Math.max(1, height)) };
    },
    /** The drive at exactly `omega` (0: the slider's again); the slider then stands at its nearest position.
     * @param {number} omega */
    ChooseOmega: (omega) => module._kv_choose_omega(omega),
    /** An ω typed into the field, to its three decimals: false if it lies beyond 0.001 … the chain's top.
     * @param {number} omega */
    ChooseTypedOmega: (omega) => module._kv_choose_typed_omega(omega) !== 0,
    /** The standing wave at the chosen eigenfrequency, settled or from rest: true when the run has yet to start.
     * @param {boolean} settled */
    StandingWave: (settled) => module._kv_standing_wave(settled ? 1 : 0) !== 0,
    MeasureStart: () => module._kv_measure_start(),
    /** A slice of the measurement: its progress in percent, -1 once done. */
    MeasureSlice: () => module._kv_measure_slice(),
    MeasureStop: () => module._kv_measure_stop(),
    /** @param {number} table a {@link MeasurementTable} @returns {Reading[]} */
    TableHeader: (table) => Json(module._kv_table_header(table)),
    /** A table with its column names, as CSV or for the clipboard with `decimal` as the decimal sign.
     * @param {number} table a {@link MeasurementTable} @param {string[]} header @param {boolean} csv
     * @param {string} decimal */
    Table: (table, header, csv, decimal) =>
      WithText(JSON.stringify(header), (at) => Text(module._kv_table(table, at, Flag(csv), decimal.charCodeAt(0)))),
  };
}

// The core's exports as the page's modules use them.
/** @param {KorvandoModule} module */
export function WrapCore(module) {
  const x = Boundaries(module);
  // The raw module, for the tests and the benchmark.
  return { module, ...RunExports(module, x), ...SceneExports(module, x), ...LabExports(module, x) };
}

// The core made from its WebAssembly by Emscripten's loader, which the
// page's first script defines.
/** @param {Uint8Array} wasm @returns {Promise<Core>} */
export async function LoadCore(wasm) {
  const create = /** @type {{ createKorvandoCore: CoreFactory }} */ (/** @type {unknown} */ (window)).createKorvandoCore;
  return WrapCore(await create({ wasmBinary: wasm }));
}
