// Popups, keys, timers, the clipboard and full screen: glue of document_window.web.cpp, linked in with
// --pre-js. Every call that may throw is caught here, so nothing throws into the module.

Module['velkorOpen'] = (url, features) => {
  try {
    window.open(url, '_blank', features);
  } catch (error) {
    // A refused popup is not the document's failure.
  }
};

// Keys the document's elements left alone, and the mouse's back and forward buttons.
Module['velkorListenKeys'] = () => {
  const inTextField = (target) => {
    if (!target || !target.tagName) return false;
    if (target.isContentEditable) return true;
    const tag = target.tagName.toLowerCase();
    if (tag === 'textarea' || tag === 'select') return true;
    return tag === 'input' && !['button', 'checkbox', 'radio', 'submit', 'reset', 'range', 'color', 'file']
      .includes(String(target.type).toLowerCase());
  };
  document.addEventListener('keydown', (event) => {
    if (event.defaultPrevented || event.isComposing) return;
    const press = {
      key: event.key, ctrlKey: event.ctrlKey, altKey: event.altKey, shiftKey: event.shiftKey, metaKey: event.metaKey,
      inTextField: inTextField(event.target),
    };
    if (Module['velkorKeyPressed'](press)) event.preventDefault();
  });
  // Buttons 3 and 4 are back and forward; the browser's own history step waits for the release.
  window.addEventListener('mouseup', (event) => {
    if (event.button !== 3 && event.button !== 4) return;
    event.preventDefault();
    Module['velkorNavigationButton'](event.button === 4);
  });
};

Module['velkorAfter'] = (id, milliseconds) => setTimeout(() => Module['velkorSettled'](id, true), milliseconds);

// The asynchronous clipboard where the page may use it, else the older copy command.
Module['velkorCopyText'] = (id, text) => {
  const settle = (copied) => Module['velkorSettled'](id, copied);
  const byCommand = () => {
    let copied = false;
    const field = document.createElement('textarea');
    try {
      field.value = text;
      field.setAttribute('readonly', '');
      field.style.setProperty('position', 'fixed');
      field.style.setProperty('opacity', '0');
      document.body.appendChild(field);
      field.select();
      copied = document.execCommand('copy');
    } catch (error) {
      copied = false;
    }
    field.remove();
    settle(copied);
  };
  try {
    navigator.clipboard.writeText(text).then(() => settle(true), byCommand);
  } catch (error) {
    Promise.resolve().then(byCommand);
  }
};

Module['velkorToggleFullscreen'] = () => {
  try {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  } catch (error) {
    // Full screen refused: the window stays as it is.
  }
};
