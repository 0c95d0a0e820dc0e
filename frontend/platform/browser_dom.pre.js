// The DOM backend's listeners and guarded calls: glue of browser_dom.web.cpp, linked in with --pre-js.
// Every call that may throw is caught here, so nothing throws into the module.

// The node is found from the element the listener sits on when it runs, never
// from an id captured earlier: a redraw between the listeners of one event may
// release that node and hand its id to another.
Module['velkorListeners'] = new Map();
Module['velkorListener'] = (type) => {
  let listener = Module['velkorListeners'].get(type);
  if (!listener) {
    listener = (event) => {
      const id = event.currentTarget.__velkorId;
      if (typeof id === 'number') Module['velkorDispatch'](id, type, event);
    };
    Module['velkorListeners'].set(type, listener);
  }
  return listener;
};

// Calls a method that may throw (pointer capture of a pointer that is gone).
Module['velkorTry'] = (object, method, argument) => {
  try {
    object[method](argument);
  } catch (error) {
    // Nothing to do: the action no longer applies.
  }
};
