// SPDX-License-Identifier: GPL-3.0-or-later
// Experiments in the page: a .korvando file chosen or dropped, saved as a
// download, and the experiment as a link (in the address' fragment, after
// "#", so no server ever sees it). Reading and writing are the core's, as
// the desktop's: a bad file or link changes nothing and one message says
// which value is wrong.
import { Download } from "./download.js";

const FileContext = "ExperimentFile";
const ViewContext = "korvando::ClassroomView";
const MaxBytes = 1 << 20;

export function MakeExperiments(core, texts, page) {
  const Text = (context, source, ...args) => {
    let text = texts.tr(context, source);
    args.forEach((arg, i) => {
      text = text.replace("%" + (i + 1), arg);
    });
    return text;
  };
  const Read = (asLink, text) => {
    const bytes = new TextEncoder().encode(text + "\0");
    const at = core._malloc(bytes.length);
    core.HEAPU8.set(bytes, at);
    const result = JSON.parse(core.UTF8ToString(core._kv_apply_experiment(asLink ? 1 : 0, at)));
    core._free(at);
    return result;
  };
  const Written = (asLink) => {
    return core.UTF8ToString(core._kv_experiment(asLink ? 1 : 0));
  };
  const Refused = (heading, result) => page.Message(heading, Text(FileContext, ...result.message));

  const OpenText = (name, text) => {
    const result = Read(false, text);
    if (!result.ok) return Refused(Text(ViewContext, "Der Versuch „%1“ wurde nicht geöffnet.", name), result);
    page.Applied();
    return true;
  };
  const OpenFile = (file) => {
    const heading = Text(ViewContext, "Der Versuch „%1“ wurde nicht geöffnet.", file.name);
    if (file.size > MaxBytes) {
      page.Message(heading, Text(FileContext, "Die Datei „%1“ ist größer als 1 MB und damit kein Versuch.", file.name));
      return;
    }
    file.text().then((text) => OpenText(file.name, text),
                     (error) => page.Message(heading, Text(FileContext, "Die Datei „%1“ kann nicht gelesen werden: %2",
                                                           file.name, String(error))));
  };
  const chooser = document.createElement("input");
  chooser.type = "file";
  chooser.accept = ".korvando,application/x-korvando+json,application/json";
  chooser.hidden = true;
  chooser.addEventListener("change", () => {
    if (chooser.files.length > 0) OpenFile(chooser.files[0]);
    chooser.value = "";
  });
  document.body.append(chooser);
  document.addEventListener("dragover", (event) => event.preventDefault());
  document.addEventListener("drop", (event) => {
    event.preventDefault();
    if (event.dataTransfer.files.length > 0) OpenFile(event.dataTransfer.files[0]);
  });

  return {
    // "Versuch öffnen …"
    Choose: () => chooser.click(),
    OpenText,
    // The page's experiment as a file's document.
    Document: () => Written(false),
    // "Versuch speichern …": the document as a download.
    Save: () => Download(new Blob([Written(false)], { type: "application/x-korvando+json" }),
                         Text(ViewContext, "Versuch.korvando")),
    // "Link kopieren": into the address, then to the clipboard.
    CopyLink: () => {
      history.replaceState(null, "", "#" + Written(true));
      const address = location.href;
      if (navigator.clipboard && window.isSecureContext) {
        navigator.clipboard.writeText(address).catch(() => {});
      }
      return address;
    },
    // The link the page was opened with, if any; a broken one says so and
    // the page starts with its defaults.
    OpenAddress: () => {
      if (!location.hash.includes("experiment=")) return;
      const result = Read(true, location.href);
      if (result.ok) page.Applied();
      else Refused(Text(ViewContext, "Der Versuch aus dem Link wurde nicht geöffnet."), result);
    },
  };
}
