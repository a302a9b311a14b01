// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// Experiments in the page: a .korvando file chosen or dropped, saved as a
// download, and the experiment as a link (in the address' fragment, after
// "#", so no server ever sees it). Reading and writing are the core's, as
// the desktop's: a bad file or link changes nothing and one message says
// which value is wrong.
import { Download } from "./download.js";
import { Filled } from "./texts.js";

/** @typedef {import("./core.js").ExperimentRead} ExperimentRead */

const FileContext = "ExperimentFile";
const ViewContext = "korvando::ClassroomView";
const PageContext = "Page";
const MaxBytes = 1 << 20;

/**
 * What the experiments ask of the page: to show what one applied, to say a message.
 * @typedef {object} ExperimentPage
 * @property {() => void} Applied
 * @property {(heading: string, text: string) => unknown} Message
 */

/** @param {import("./core.js").Core} core @param {import("./texts.js").Texts} texts @param {ExperimentPage} page */
export function MakeExperiments(core, texts, page) {
  // Its arguments all at once: a file named with a "%2" stays as it is named.
  /** @param {string} context @param {string} source @param {string[]} args */
  const Text = (context, source, ...args) => Filled(texts.tr(context, source), args);
  /** @param {boolean} asLink */
  const Written = (asLink) => core.Experiment(asLink);
  /** @param {string} heading @param {ExperimentRead & { ok: false }} result */
  const Refused = (heading, result) => page.Message(heading, Text(FileContext, ...result.message));

  // A document as text, or as a file's own bytes.
  /** @param {string} name @param {string|Uint8Array} text */
  const OpenText = (name, text) => {
    const result = core.ApplyExperiment(false, text);
    if (!result.ok) return Refused(Text(ViewContext, "Der Versuch „%1“ wurde nicht geöffnet.", name), result);
    page.Applied();
    return true;
  };
  /** @param {File} file */
  const OpenFile = (file) => {
    const heading = Text(ViewContext, "Der Versuch „%1“ wurde nicht geöffnet.", file.name);
    if (file.size > MaxBytes) {
      page.Message(heading, Text(FileContext, "Die Datei „%1“ ist größer als 1 MB und damit kein Versuch.", file.name));
      return;
    }
    // Its own bytes, not decoded and encoded again: read as the desktop reads them.
    file.arrayBuffer().then((bytes) => OpenText(file.name, new Uint8Array(bytes)),
                     (error) => page.Message(heading, Text(FileContext, "Die Datei „%1“ kann nicht gelesen werden: %2",
                                                           file.name, String(error))));
  };
  const chooser = document.createElement("input");
  chooser.type = "file";
  chooser.accept = ".korvando,application/x-korvando+json,application/json";
  chooser.hidden = true;
  chooser.addEventListener("change", () => {
    if (chooser.files && chooser.files.length > 0) OpenFile(chooser.files[0]);
    chooser.value = "";
  });
  document.body.append(chooser);
  document.addEventListener("dragover", (event) => event.preventDefault());
  document.addEventListener("drop", (event) => {
    event.preventDefault();
    if (event.dataTransfer && event.dataTransfer.files.length > 0) OpenFile(event.dataTransfer.files[0]);
  });

  // The link the page was opened with, if any; a broken one says so and
  // the page starts with its defaults.
  const OpenAddress = () => {
    if (!location.hash.includes("experiment=")) return;
    const result = core.ApplyExperiment(true, location.href);
    if (!result.ok) {
      Refused(Text(ViewContext, "Der Versuch aus dem Link wurde nicht geöffnet."), result);
      return;
    }
    page.Applied();
  };

  return {
    OpenAddress,
    // A link pasted into the address of the open page: a new one changes the
    // fragment; the same one again changes none (no "hashchange"), and is
    // applied again from the browser's navigation to it, where the browser
    // tells of one.
    ListenForAddress: () => {
      window.addEventListener("hashchange", OpenAddress);
      /** @type {EventTarget|undefined} */
      const navigation = Reflect.get(window, "navigation");
      if (!navigation) return;
      navigation.addEventListener("navigate", (event) => {
        const { navigationType, hashChange, destination } = /** @type {any} */ (event);
        if (navigationType === "push" && !hashChange && destination.url === location.href) {
          setTimeout(OpenAddress);  // once the navigation is done
        }
      });
    },
    // "Versuch öffnen …"
    Choose: () => chooser.click(),
    OpenText,
    // The page's experiment as a file's document.
    Document: () => Written(false),
    // "Versuch speichern …": the document as a download.
    Save: () => Download(new Blob([Written(false)], { type: "application/x-korvando+json" }),
                         Text(ViewContext, "Versuch.korvando")),
    // "Link kopieren": into the address, then to the clipboard, and said:
    // what was copied, and from a page that is a file, that its link opens
    // the setup only in that file on that computer.
    CopyLink: () => {
      history.replaceState(null, "", "#" + Written(true));
      const address = location.href;
      const shown = address.length > 60 ? address.slice(0, 60) + "…" : address;
      // One literal, so that the translation test finds it among the sources.
      // eslint-disable-next-line max-len
      const fileNote = Text(PageContext, "Diese Seite ist eine Datei auf diesem Computer: der Link öffnet den Versuch nur in dieser Datei auf diesem Computer. Zum Weitergeben die Seite auf eine Lernplattform oder einen Webserver legen und den Link dort kopieren.");
      const local = location.protocol === "file:" ? " " + fileNote : "";
      /** @param {boolean} copied */
      const Say = (copied) => page.Message(
        Text(ViewContext, copied ? "Link kopiert" : "Link kopieren"),
        (copied ? Text(PageContext, "In der Zwischenablage steht der Link zu diesem Versuch: %1", shown)
                : Text(PageContext, "Der Link zu diesem Versuch steht in der Adresszeile, zum Kopieren von dort: %1",
                       shown)) + local);
      if (navigator.clipboard && window.isSecureContext) {
        navigator.clipboard.writeText(address).then(() => Say(true), () => Say(false));
      } else {
        Say(false);
      }
      return address;
    },
  };
}
