// Inputs of the sample API whose content misbehaves on purpose (tools/viewer-api/fixtures/resolve/failing-content.json):
// the host must stop it and bring its document back. Loads that expect content to settle leave them out.
export const frozen = '94be7b74fb6784167536f7ac497c85bde69837460b34c427446064a69ed8c7f6i0';
export const memoryHog = '1966850232ac84fc79cb63ff501b332cb2a7b50c33f3fc6297246d2865cda7dei0';
export const frozenInGrid = '3eacbe17807005c8205ae8addc52b9427610e58cd733917de1caa1fc5f862eee:0';
export const failingInputs = [frozen, memoryHog, frozenInGrid];
